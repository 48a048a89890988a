#ifndef REGISTERWINDOW_H
#define REGISTERWINDOW_H

#include "BaseWindow.h"
#include "WindowDrag.h"
#include "IRegisterView.h"

#include <QDialog>
#include <boost/shared_ptr.hpp>
#include <memory>

namespace Ui
{
class RegisterWindow;
}
class JSObject;
class RegisterPresenter;

// Shows the web host's registration page beside a notice about the personal
// data it asks for; the page closes the window through "myObject".
class RegisterWindow : public QDialog, public BaseWindow<RegisterWindow>, public IRegisterView
{
    Q_OBJECT
public:
    explicit RegisterWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RegisterWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;

public slots:
    void Exit();
    void on_webView_loadFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::RegisterWindow> m_form;
    boost::shared_ptr<RegisterPresenter> m_presenter;
    WindowDrag m_drag;
    // The page's "myObject", on every load of the web host's page; a child of
    // the window.
    JSObject *m_pageObject = nullptr;
};

boost::shared_ptr<RegisterWindow> CreateRegisterWindow(QWidget *parent = nullptr,
                                                       Qt::WindowFlags flags = Qt::WindowFlags());

#endif
