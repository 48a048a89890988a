#ifndef IMAGECLIPPERWINDOW_H
#define IMAGECLIPPERWINDOW_H

#include "BaseWindow.h"
#include "IImageClipperView.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

class QPixmap;

// The avatar clipper: the player picks a picture, selects a square of it and
// uploads it as the new avatar.
class ImageClipperWindow : public QDialog, public BaseWindow<ImageClipperWindow>, public IImageClipperView
{
    Q_OBJECT
public:
    explicit ImageClipperWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImageClipperWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;

    // The object handed back by SignalImageClipOK after a successful upload
    // (the web view whose link opened the clipper, or none). Not owned; null
    // once it is gone.
    void SetSourceView(QObject *view);
    QObject *GetSourceView() const { return m_sourceView; }

signals:
    void SignalImageClipSuccess(const QPixmap *image);
    void SignalImageClipOK(QObject *obj);

private:
    QPointer<QObject> m_sourceView;
};

#endif
