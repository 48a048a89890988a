/*
 * A label that signals left clicks and opens its own menu on a context menu event; callers fill
 * that menu beforehand.
 */
#ifndef CONTEXTLABEL_H
#define CONTEXTLABEL_H

#include <QLabel>
#include <boost/shared_ptr.hpp>

class QAction;
class QMenu;

// A label with a popup menu on right click.
class ContextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ContextLabel(QWidget *parent = nullptr);
    ~ContextLabel() override;

    // The menu does not take ownership of the action.
    void AddMenuAction(QAction *action);
    // The label keeps ownership, so do not delete the menu or use the pointer after the label is
    // gone.
    QMenu *Menu() const { return m_menu.get(); }

signals:
    void mouseClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Returns only once the menu has closed, as exec runs its own event loop.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    boost::shared_ptr<QMenu> m_menu;
};

#endif
