/*
 * Runs the sign-up dialog: it fills the labels from the server's reply and turns OK and Cancel
 * into one signal. ShowWindow(true) has the presenter send the request and shows the dialog
 * without waiting; the reply comes back through SetJoinContestPrerequisite. InitializePresenter
 * must run before SetConnection and SetContestId, which drop their argument while there is no
 * presenter, and both must run before ShowWindow(true) for the request to go out for the right
 * tournament.
 */
#include "JoinContestWindow.h"

#include "FunctionTrace.h"
#include "JoinContestPresenter.h"
#include "ResourcePaths.h"
#include "TextFit.h"
#include "WindowFactory.h"
#include "ui_JoinContestWindow.h"

#include <QMouseEvent>
#include <QStringList>

JoinContestWindow::JoinContestWindow(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_form(new Ui_JoinContestWindow)
{
    TRACE_FUNCTION("JoinContestWindow");
    m_form->setupUi(this);
    // This replaces the whole set of flags, so those passed to the constructor do not last.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The server's texts are shown as they are, never as markup.
    m_form->label_contest_info->setTextFormat(Qt::PlainText);
    m_form->label_prerequisite->setTextFormat(Qt::PlainText);
    m_form->label_error_msg->setTextFormat(Qt::PlainText);
    // The server's texts wrap in their boxes rather than run out of them.
    m_form->label_prerequisite->setWordWrap(true);
    m_form->label_error_msg->setWordWrap(true);
    TextFit::FitLabels(this);
    m_form->btn_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                                 GetCloseButtonClickImagePath(), QString());
    connect(m_form->btn_close, &QPushButton::clicked, this, &JoinContestWindow::OnCloseButtonClick);
    connect(m_form->pushButton_ok, &QPushButton::clicked, this, &JoinContestWindow::OnOKButtonClicked);
    connect(m_form->pushButton_cancel, &QPushButton::clicked, this, &JoinContestWindow::OnCancelButtonClicked);
}

JoinContestWindow::~JoinContestWindow()
{
    TRACE_FUNCTION("~JoinContestWindow");
    // Only the form object is freed here; the widgets it set up are children of the dialog and go
    // with it.
    delete m_form;
}

void JoinContestWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("JoinContestWindow::ShowWindow");
    if (show) {
        if (m_presenter)
            m_presenter->RetrieveJoinContestPrerequisite();
        this->show();
    } else {
        hide();
    }
}

void JoinContestWindow::InitializePresenter()
{
    TRACE_FUNCTION("JoinContestWindow::InitializePresenter");
    // shared_from_this needs a shared pointer that already owns the window, so this cannot be
    // called from the constructor.
    m_presenter = CreateJoinContestPresenter(boost::weak_ptr<IJoinContestView>(shared_from_this()));
}

void JoinContestWindow::SetConnection(boost::shared_ptr<Connection> connection)
{
    TRACE_FUNCTION("JoinContestWindow::SetConnection");
    if (m_presenter)
        m_presenter->SetConnection(connection);
}

void JoinContestWindow::SetContestId(int contestId)
{
    TRACE_FUNCTION("JoinContestWindow::SetContestId");
    if (m_presenter)
        m_presenter->SetContestId(contestId);
}

void JoinContestWindow::SetJoinContestPrerequisite(QString title, QString prerequisite, QString registerResult)
{
    TRACE_FUNCTION("JoinContestWindow::SetJoinContestPrerequisite");
    // Empty fields are kept so that the others hold their positions: "A;B;;D" still gives four
    // parts and shows "B A D". With fewer than four parts the label keeps its former text.
    const QStringList parts = title.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (parts.size() >= 4)
        TextFit::FitLabel(m_form->label_contest_info,
                          parts.at(1) + QLatin1Char(' ') + parts.at(0) + QLatin1Char(' ') + parts.at(3));
    TextFit::FitLabel(m_form->label_prerequisite, prerequisite);
    TextFit::FitLabel(m_form->label_error_msg, registerResult);
    // An empty result means that the server would accept, so OK is enabled; with a reason to
    // refuse, OK is disabled and the reason stands in the label above.
    m_form->pushButton_ok->setEnabled(registerResult.isEmpty());
}

void JoinContestWindow::OnOKButtonClicked()
{
    TRACE_FUNCTION("JoinContestWindow::OnOKButtonClicked");
    // Closed before the signal goes out, so a directly connected slot finds the dialog already
    // hidden and may open another window.
    close();
    emit OnOKCancelButtonClick(true);
}

void JoinContestWindow::OnCancelButtonClicked()
{
    TRACE_FUNCTION("JoinContestWindow::OnCancelButtonClicked");
    close();
    emit OnOKCancelButtonClick(false);
}

void JoinContestWindow::OnCloseButtonClick()
{
    TRACE_FUNCTION("JoinContestWindow::OnCloseButtonClick");
    // Unlike Cancel, this emits no OnOKCancelButtonClick: a listener hears of OK and Cancel only.
    close();
}

void JoinContestWindow::mousePressEvent(QMouseEvent *event)
{
    // A frameless window has no title bar to drag it by, so presses, moves and releases go to
    // m_drag, which is handed the window on each move.
    m_drag.Press(event);
}

void JoinContestWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}

void JoinContestWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

boost::shared_ptr<JoinContestWindow> CreateJoinContestWindow(QWidget *parent, Qt::WindowFlags flags)
{
    return CreateWindow<JoinContestWindow>(parent, flags);
}
