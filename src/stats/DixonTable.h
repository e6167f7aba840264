#pragma once

namespace lomira {

// The Dixon Q critical value for n values (one level); 0.371 from n = 40 on,
// 0 below 3 values, where the test cannot be made.
double DixonQKryt(int n);

} // namespace lomira
