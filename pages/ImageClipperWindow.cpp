#include "ImageClipperWindow.h"

#include "FunctionTrace.h"
#include "QImageButton.h"
#include "ResourcePaths.h"

ImageClipperWindow::ImageClipperWindow(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    TRACE_FUNCTION("ImageClipperWindow");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(500, 400);
    QImageButton *close = new QImageButton(this);
    close->setObjectName(QStringLiteral("btn_close"));
    close->SetImages(GetCloseButtonNormalImagePath(), GetCloseButtonHoverImagePath(), GetCloseButtonClickImagePath(),
                     QString());
    close->move(width() - close->sizeHint().width() - 4, 4);
    connect(close, &QImageButton::clicked, this, &ImageClipperWindow::reject);
}

ImageClipperWindow::~ImageClipperWindow()
{
    TRACE_FUNCTION("~ImageClipperWindow");
}

void ImageClipperWindow::ShowWindow(bool show)
{
    TRACE_FUNCTION("ImageClipperWindow::ShowWindow");
    setVisible(show);
}

void ImageClipperWindow::InitializePresenter()
{
    TRACE_FUNCTION("ImageClipperWindow::InitializePresenter");
}

void ImageClipperWindow::SetSourceView(QObject *view)
{
    m_sourceView = view;
}
