#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace lomira {

class Prompt;

// The new password typed twice; hidden typing can be switched off.
class TfrmZmienHaslo : public QDialog {
    Q_OBJECT

public:
    TfrmZmienHaslo(Prompt& prompt, QWidget* parent = nullptr);
    QString password() const;
    QLineEdit* firstEntry() const { return p1; }
    QLineEdit* secondEntry() const { return p2; }

    // The confirmed password, or nullopt when the user cancels.
    static std::optional<QString> ask(Prompt& prompt, QWidget* parent = nullptr);

    void accept() override;

private:
    Prompt& m_prompt;
    QLineEdit* p1;
    QLineEdit* p2;
};

} // namespace lomira
