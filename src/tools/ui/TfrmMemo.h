#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace lomira {

// "Podgląd pól typu Memo": the whole text of one long field of a result,
// which the grid shows only in part. Read only.
class TfrmMemo : public QDialog {
    Q_OBJECT

public:
    // `length` is the text's characters, or a binary field's bytes.
    TfrmMemo(const QString& text, qsizetype length, QWidget* parent = nullptr);

    QPlainTextEdit* Memo() const { return m_memo; }

private:
    QPlainTextEdit* m_memo = nullptr;
};

} // namespace lomira
