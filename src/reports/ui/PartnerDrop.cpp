/*
 * Restricts drops on one item view to drags started in a partner view and turns each such drop
 * into a callback. A filter on the target's viewport consumes the drag events before the view
 * handles them, so the view's own row insertion never runs. The target owns the filter, which
 * refers to the partner without owning it.
 */
#include "reports/ui/PartnerDrop.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QEvent>

namespace lomira {

namespace {

class PartnerDropFilter : public QObject {
public:
    PartnerDropFilter(QObject* parent, const QAbstractItemView& partner,
                      std::function<void()> dropped)
        : QObject(parent)
        , m_partner(partner)
        , m_dropped(std::move(dropped)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return QObject::eventFilter(watched, event);
        // Drag enter and drag move events derive from QDropEvent, so one cast serves all three
        // types.
        auto* drop = static_cast<QDropEvent*>(event);
        // A drag from another application has a null source, and one begun in the target itself
        // has the target as source; both are refused.
        if (drop->source() != &m_partner) {
            drop->ignore();
            return true;
        }
        // With a move action the source view would delete its dragged rows afterwards.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop)
            m_dropped();
        return true;
    }

private:
    const QAbstractItemView& m_partner;
    std::function<void()> m_dropped;
};

} // namespace

void AcceptDropsFromPartner(QAbstractItemView& target, const QAbstractItemView& partner,
                            std::function<void()> dropped) {
    target.setDragEnabled(true);
    target.setAcceptDrops(true);
    target.setDragDropMode(QAbstractItemView::DragDrop);
    target.setDefaultDropAction(Qt::CopyAction);
    target.viewport()->installEventFilter(
        new PartnerDropFilter(&target, partner, std::move(dropped)));
}

} // namespace lomira
