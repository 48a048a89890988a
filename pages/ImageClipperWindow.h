#ifndef IMAGECLIPPERWINDOW_H
#define IMAGECLIPPERWINDOW_H

#include "BaseWindow.h"
#include "WindowDrag.h"
#include "IImageClipperView.h"
#include "ImageClipperPresenter.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <boost/shared_ptr.hpp>
#include <functional>

class AvatarUploader;
class QPixmap;
namespace Ui {
class ImageClipperWindow;
}

// The avatar clipper: the player picks a picture, frames part of it with the
// selection frame, sees that part as the 79 x 79 thumbnail, and OK uploads
// the thumbnail as the new avatar.
class ImageClipperWindow : public QDialog, public IImageClipperView, public BaseWindow<ImageClipperWindow>
{
    Q_OBJECT
public:
    // Asks the player for a picture file; an empty text means cancelled.
    using FileChooser = std::function<QString(QWidget *parent)>;

    explicit ImageClipperWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ImageClipperWindow() override;

    void ShowWindow(bool show) override;
    void InitializePresenter() override;

    // The object handed back by SignalImageClipOK after a successful upload
    // (the web view whose link opened the clipper, or none). Not owned; null
    // once it is gone.
    void SetSourceView(QObject *view);
    QObject *GetSourceView() const { return m_sourceView; }

    // Shows the picture of that file in the frame, with the selection frame
    // back at its start; a file that is no picture shows an empty picture.
    void LoadPicture(const QString &fileName);
    // The file dialog by default; tests give their own.
    void SetFileChooser(const FileChooser &chooser);

    boost::shared_ptr<ImageClipperPresenter> GetPresenter() const { return m_presenter; }
    AvatarUploader *GetUploader() const { return m_uploader; }

signals:
    // After a successful upload: the new avatar, valid during the emission.
    void SignalImageClipSuccess(const QPixmap *image);
    void SignalImageClipOK(QObject *obj);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void OnBrowseButtonClicked();
    void OnSignalRectanglePos(QRect &rect);
    void OnOKButtonClicked();
    void OnUploadFinished(bool success);
    void OnCancelButtonClicked();

private:
    Ui::ImageClipperWindow *m_form;
    boost::shared_ptr<ImageClipperPresenter> m_presenter;
    AvatarUploader *m_uploader;
    WindowDrag m_drag;
    QPointer<QObject> m_sourceView;
    FileChooser m_chooseFile;
};

#endif
