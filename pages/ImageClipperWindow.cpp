/*
 * Lets the player choose a picture, frame part of it and upload that part. LoadPicture puts the
 * scaled picture in its label and passes its rectangle to the selection frame; the frame answers
 * with SignalRectanglePos, whose slot crops the shown picture into the thumbnail label. Later
 * steps share that label: OK sends its pixmap to the uploader, and a successful finish reads it
 * again for the signals. InitializePresenter is a separate call, made once a shared pointer owns
 * the window.
 */
#include "ImageClipperWindow.h"
#include "ui_ImageClipperWindow.h"

#include "AvatarUploader.h"
#include "ClipGeometry.h"
#include "CommonInfoDialog.h"
#include "FunctionTrace.h"
#include "ResourcePaths.h"
#include "TextFit.h"

#include <QFileDialog>
#include <QMetaType>
#include <QPixmap>

namespace {
QString AskForPicture(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, ImageClipperWindow::tr("Open Image"), QStringLiteral("/"),
                                        ImageClipperWindow::tr("Image Files (*.png *.jpg *.bmp);;All Files (*.*)"));
}
}

ImageClipperWindow::ImageClipperWindow(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_form(new Ui::ImageClipperWindow),
      m_uploader(new AvatarUploader(this)),
      m_chooseFile(&AskForPicture)
{
    TRACE_FUNCTION("ImageClipperWindow");
    // The widgets exist only after this call, so every connection below depends on it.
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The title strip has no cross of its own: the close button shows the
    // client's close pictures.
    m_form->btn_close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(),
                                 GetCloseButtonClickImagePath(), QString());
    connect(m_form->btn_close, &QPushButton::clicked, this, &ImageClipperWindow::reject);
    connect(m_form->okButton, &QPushButton::clicked, this, &ImageClipperWindow::OnOKButtonClicked);
    connect(m_form->cancelButton, &QPushButton::clicked, this, &ImageClipperWindow::OnCancelButtonClicked);
    connect(m_form->browseButton, &QPushButton::clicked, this, &ImageClipperWindow::OnBrowseButtonClicked);
    connect(m_form->lbl_selector, &ImageSelector::SignalRectanglePos, this, &ImageClipperWindow::OnSignalRectanglePos);
    connect(m_uploader, &AvatarUploader::SignalUploadFinished, this, &ImageClipperWindow::OnUploadFinished);
    // There is nothing to frame yet; LoadPicture brings the selection frame out.
    m_form->lbl_selector->hide();
    // The captions fit their boxes in the font at hand.
    TextFit::FitLabels(this);
}

// The uploader goes before the form because the slot for its finish reads the form's labels. The
// form object only points to the widgets, which are the dialog's children and are deleted by Qt
// afterwards.
ImageClipperWindow::~ImageClipperWindow()
{
    TRACE_FUNCTION("~ImageClipperWindow");
    // An unfinished upload goes without a message.
    delete m_uploader;
    m_presenter.reset();
    delete m_form;
}

void ImageClipperWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("ImageClipperWindow::ShowWindow");
    if (show)
        this->show();
    else
        hide();
}

void ImageClipperWindow::InitializePresenter()
{
    TRACE_FUNCTION("ImageClipperWindow::InitializePresenter");
    qRegisterMetaType<const QPixmap *>("const QPixmap*");
    // This needs a shared pointer that already owns the window, which is why the constructor
    // cannot make the presenter.
    boost::weak_ptr<IImageClipperView> self = shared_from_this();
    m_presenter = CreateImageClipperPresenter(self);
}

void ImageClipperWindow::SetSourceView(QObject *view)
{
    m_sourceView = view;
}

void ImageClipperWindow::SetFileChooser(const FileChooser &chooser)
{
    m_chooseFile = chooser;
}

void ImageClipperWindow::OnBrowseButtonClicked()
{
    TRACE_FUNCTION("ImageClipperWindow::OnBrowseButtonClicked");
    // An empty chooser counts as a cancelled dialog; calling an empty std::function would throw.
    const QString fileName = m_chooseFile ? m_chooseFile(this) : QString();
    if (fileName.isEmpty())
        return;
    LoadPicture(fileName);
}

void ImageClipperWindow::LoadPicture(const QString &fileName)
{
    TRACE_FUNCTION("ImageClipperWindow::LoadPicture");
    const QPixmap scaled = ClipGeometry::ScalePicture(QPixmap(fileName));
    // The label must have the new picture before SetImageRect, which reports a selection at once:
    // the slot crops whatever the label shows then, and would otherwise cut from the previous
    // picture.
    m_form->label_image->setPixmap(scaled);
    m_form->lbl_selector->SetImageRect(ClipGeometry::PictureRect(scaled.size()));
    m_form->lbl_selector->show();
    m_form->label_defaultIcon->hide();
}

void ImageClipperWindow::OnSignalRectanglePos(QRect &rect)
{
    const QPixmap shown = m_form->label_image->pixmap(Qt::ReturnByValue);
    m_form->lbl_thumbnail->setPixmap(ClipGeometry::Crop(shown, rect));
}

void ImageClipperWindow::OnOKButtonClicked()
{
    TRACE_FUNCTION("ImageClipperWindow::OnOKButtonClicked");
    // Without a picture in the thumbnail (none loaded, an unreadable file, a
    // frame beside the picture) there is no avatar to send.
    const QPixmap thumbnail = m_form->lbl_thumbnail->pixmap(Qt::ReturnByValue);
    // A click during a running upload is dropped, so one upload at a time is started from here.
    if (m_uploader->IsBusy() || thumbnail.isNull())
        return;
    m_uploader->Start(thumbnail.toImage());
}

void ImageClipperWindow::OnUploadFinished(bool success)
{
    TRACE_FUNCTION("ImageClipperWindow::OnUploadFinished");
    CommonInfoDialog *message = new CommonInfoDialog(this);
    if (success) {
        message->ShowInfo(CommonInfoDialog::Information, tr("Upload image success."), false);
        emit SignalImageClipOK(m_sourceView);
        const QPixmap avatar = m_form->lbl_thumbnail->pixmap(Qt::ReturnByValue);
        // The pointer is to a local copy, so a receiver that keeps the avatar has to copy the
        // pixmap before it returns.
        emit SignalImageClipSuccess(&avatar);
    } else {
        message->ShowInfo(CommonInfoDialog::Error, tr("Upload image failed."), false);
    }
    // Success and failure both end in accept(), so the dialog's result does not tell them apart;
    // only the signals do.
    accept();
}

void ImageClipperWindow::OnCancelButtonClicked()
{
    TRACE_FUNCTION("ImageClipperWindow::OnCancelButtonClicked");
    reject();
}

void ImageClipperWindow::mousePressEvent(QMouseEvent *event)
{
    m_drag.Press(event);
}

void ImageClipperWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.Release(event);
}

void ImageClipperWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.Move(this, event);
}

// Shown where the window system puts it; nothing to do.
void ImageClipperWindow::showEvent(QShowEvent *)
{
}
