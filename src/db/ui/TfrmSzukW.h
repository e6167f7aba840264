#pragma once

#include <QDialog>
#include <vector>

class QListWidget;
class QToolButton;

namespace lomira {

class Prompt;
class TListaWskaznikow;

// "Lista wskaźników": the substance chooser. Opens in list order with the given
// substance selected; the order buttons re-sort while keeping the selection.
class TfrmSzukW : public QDialog {
    Q_OBJECT

public:
    enum Order { InListOrder, Ascending, Descending };

    TfrmSzukW(const TListaWskaznikow& list, Prompt& prompt, int selectedId,
              QWidget* parent = nullptr);

    // The id of the selected substance; -1 when the list is empty.
    int chosenId() const;
    void setOrder(Order order);
    // "Szukaj": asks for a fragment and selects the first name containing it.
    void search();
    // "Znajdź następne": the next name containing the last fragment.
    void searchNext();

private:
    struct Entry {
        QString nazwa;
        int id = 0;
    };

    void fill(int selectId);
    bool selectMatch(int from);

    Prompt& m_prompt;
    std::vector<Entry> m_entries; // in list order
    std::vector<Entry> m_shown;
    QListWidget* m_list = nullptr;
    QToolButton* m_orderButtons[3] = {};
    QString m_fragment;
};

} // namespace lomira
