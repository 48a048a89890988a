/*
 * Declares the dialog that is at once a Qt window and the view its presenter fills. The window
 * owns its presenter, which knows it only as an IJoinContestView.
 */
#ifndef JOINCONTESTWINDOW_H
#define JOINCONTESTWINDOW_H

#include "BaseWindow.h"
#include "IJoinContestView.h"
#include "WindowDrag.h"

#include <QDialog>
#include <boost/shared_ptr.hpp>

class JoinContestPresenter;
class Ui_JoinContestWindow;

// The frameless sign-up confirmation of a tournament: shows the server's
// entry conditions; OK tells the tournament lobby to register.
class JoinContestWindow : public QDialog, public BaseWindow<JoinContestWindow>, public IJoinContestView
{
    Q_OBJECT
public:
    explicit JoinContestWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~JoinContestWindow() override;

    void ShowWindow(bool show) override;
    // Must be called once a shared pointer owns the window and before the connection or the
    // contest id is set.
    void InitializePresenter() override;
    void SetJoinContestPrerequisite(QString title, QString prerequisite, QString registerResult) override;
    void SetConnection(boost::shared_ptr<Connection> connection) override;
    void SetContestId(int contestId) override;

    // The form still belongs to the window and is deleted with it; callers must neither delete nor
    // outlive it.
    Ui_JoinContestWindow *Form() const { return m_form; }
    boost::shared_ptr<JoinContestPresenter> GetPresenter() const { return m_presenter; }

signals:
    // True for OK, false for Cancel; sent after the dialog has closed.
    void OnOKCancelButtonClick(bool ok);

public slots:
    void OnOKButtonClicked();
    void OnCancelButtonClicked();
    void OnCloseButtonClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui_JoinContestWindow *m_form;
    // Null until InitializePresenter; the methods that use it check for that.
    boost::shared_ptr<JoinContestPresenter> m_presenter;
    WindowDrag m_drag;
};

boost::shared_ptr<JoinContestWindow> CreateJoinContestWindow(QWidget *parent, Qt::WindowFlags flags);

#endif
