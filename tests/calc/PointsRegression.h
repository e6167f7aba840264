#pragma once

#include "calc/CalibrationLevels.h"
#include "calc/TRegresja.h"

#include <QFile>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace lomira::test {

// A regression over points held in two vectors, standing in for the study record.
class PointsRegression : public TRegresja {
public:
    PointsRegression(std::vector<double> xs, std::vector<double> ys, TWariantWzoru w)
        : m_x(std::move(xs))
        , m_y(std::move(ys)) {
        wariant = w;
        nn = static_cast<int>(m_x.size());
    }
    double GetX(int i) const override { return m_x.at(static_cast<std::size_t>(i - 1)); }
    double GetY(int i) const override { return m_y.at(static_cast<std::size_t>(i - 1)); }

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
};

// The X and first readings of a data file in tests/data/calc.
inline PointsRegression LoadPoints(const char* name, TWariantWzoru w) {
    QFile file(QStringLiteral(LOMIRA_TEST_DATA_DIR) + QStringLiteral("/calc/") +
               QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const auto levels = ParseCalibrationLevels(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(levels.ok()) << levels.error().toStdString();
    std::vector<double> xs, ys;
    for (const CalibrationLevel& level : levels.value()) {
        xs.push_back(level.x);
        ys.push_back(level.odczyty.front());
    }
    return PointsRegression(xs, ys, w);
}

// Number of agreeing significant digits, as the StRD reports it: -log10 of the relative error.
inline double AgreeingDigits(double value, double certified) {
    if (value == certified) {
        return 17;
    }
    return -std::log10(std::fabs(value - certified) / std::fabs(certified));
}

} // namespace lomira::test
