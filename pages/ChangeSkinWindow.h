#ifndef CHANGESKINWINDOW_H
#define CHANGESKINWINDOW_H

#include "BaseWindow.h"
#include "ChangeSkinPresenter.h"
#include "WindowDrag.h"
#include "IChangeSkinView.h"

#include <QDialog>
#include <boost/shared_ptr.hpp>

class QListWidgetItem;
namespace Ui {
class ChangeSkinWindow;
}

// The table-skin chooser: the five table looks by name, the preview of the
// one last clicked; OK stores the current row as "SkinIndex" and tells the
// table window to apply it.
class ChangeSkinWindow : public QDialog, public IChangeSkinView, public BaseWindow<ChangeSkinWindow>
{
    Q_OBJECT
public:
    explicit ChangeSkinWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ChangeSkinWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;

    boost::shared_ptr<ChangeSkinPresenter> GetPresenter() const { return m_presenter; }

signals:
    // The new "SkinIndex" has been saved.
    void SignalSkinChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void OnOKButtonClicked();
    void OnCancelButtonClicked();
    void OnClickSkinItem(QListWidgetItem *item);

private:
    void ShowPreview(int row);

    Ui::ChangeSkinWindow *m_form;
    boost::shared_ptr<ChangeSkinPresenter> m_presenter;
    WindowDrag m_drag;
};

// The chooser a table window opens from its settings button: made with that
// parent, held by a shared pointer, its presenter made. The table window
// keeps the pointer, connects SignalSkinChanged and shows it.
boost::shared_ptr<ChangeSkinWindow> CreateSkinDialog(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

#endif
