/*
 * Lets the player choose a table skin and stores the choice. A click on the list only changes the
 * preview; nothing reaches ConfigStore until OK, which writes the row, saves and then signals.
 * CreateSkinDialog() is the way to make the window, since InitializePresenter() needs an object
 * already held by a shared pointer.
 */
#include "ChangeSkinWindow.h"
#include "ui_ChangeSkinWindow.h"

#include "ConfigStore.h"
#include "FunctionTrace.h"
#include "ResourcePaths.h"
#include "TextFit.h"
#include "TableSkin.h"

#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

ChangeSkinWindow::ChangeSkinWindow(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_form(new Ui::ChangeSkinWindow)
{
    TRACE_FUNCTION("ChangeSkinWindow");
    m_form->setupUi(this);
    // Replaces the flags given to the constructor. With no frame there is no title bar to drag, so
    // the mouse handlers below move the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_form->btn_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                                 GetCloseButtonClickImagePath(), QString());
    connect(m_form->listWidget, &QListWidget::itemClicked, this, &ChangeSkinWindow::OnClickSkinItem);
    connect(m_form->okButton, &QPushButton::clicked, this, &ChangeSkinWindow::OnOKButtonClicked);
    connect(m_form->cancelButton, &QPushButton::clicked, this, &ChangeSkinWindow::OnCancelButtonClicked);
    connect(m_form->btn_close, &QPushButton::clicked, this, &ChangeSkinWindow::OnCancelButtonClicked);
    // Opens on the stored look, so that OK at once keeps it.
    const int stored = GetCurrentTableSkinIndex();
    // Selecting a row in code does not emit itemClicked, so the preview has to be set separately.
    m_form->listWidget->setCurrentRow(stored);
    ShowPreview(stored);
    // The captions fit their boxes in the font at hand.
    TextFit::FitLabels(this);
}

ChangeSkinWindow::~ChangeSkinWindow()
{
    TRACE_FUNCTION("~ChangeSkinWindow");
    m_presenter.reset();
    delete m_form;
}

void ChangeSkinWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("ChangeSkinWindow::ShowWindow");
    if (show)
        this->show();
    else
        hide();
}

void ChangeSkinWindow::InitializePresenter()
{
    TRACE_FUNCTION("ChangeSkinWindow::InitializePresenter");
    // shared_from_this() works only once a shared pointer owns the window, so this cannot be
    // called from the constructor.
    boost::weak_ptr<IChangeSkinView> self = shared_from_this();
    m_presenter = CreateChangeSkinPresenter(self);
}

void ChangeSkinWindow::ShowPreview(int row)
{
    // currentRow() is -1 when no row is current; the preview then stays as it was.
    if (row < 0 || row >= TableSkinCount)
        return;
    // A missing picture leaves the preview empty.
    m_form->label_preview->setPixmap(QPixmap(GetSkinPreviewImagePath(row)));
}

void ChangeSkinWindow::OnClickSkinItem(QListWidgetItem *)
{
    TRACE_FUNCTION("ChangeSkinWindow::OnClickSkinItem");
    ShowPreview(m_form->listWidget->currentRow());
}

void ChangeSkinWindow::OnOKButtonClicked()
{
    TRACE_FUNCTION("ChangeSkinWindow::OnOKButtonClicked");
    ConfigStore &config = ConfigStore::Instance();
    config.Set(QStringLiteral("SkinIndex"), QString::number(m_form->listWidget->currentRow()));
    config.Save();
    // Comes after Save(), so that a listener reading "SkinIndex" from the store finds the new
    // value.
    emit SignalSkinChanged();
    accept();
}

void ChangeSkinWindow::OnCancelButtonClicked()
{
    TRACE_FUNCTION("ChangeSkinWindow::OnCancelButtonClicked");
    // There is nothing to undo, as clicking through the skins has not touched the settings.
    reject();
}

void ChangeSkinWindow::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
}

void ChangeSkinWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}

void ChangeSkinWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

boost::shared_ptr<ChangeSkinWindow> CreateSkinDialog(QWidget *parent, Qt::WindowFlags flags)
{
    TRACE_FUNCTION("CreateSkinDialog");
    ChangeSkinWindow *window = new ChangeSkinWindow(parent, flags);
    // The dialog is also a child of the table window: whichever goes first,
    // the other does not delete it again.
    QPointer<ChangeSkinWindow> alive(window);
    // The deleter ignores its argument and goes by the QPointer, which turns null once the parent
    // has destroyed the dialog; deleting null does nothing.
    boost::shared_ptr<ChangeSkinWindow> held(window, [alive](ChangeSkinWindow *) { delete alive.data(); });
    held->InitializePresenter();
    return held;
}
