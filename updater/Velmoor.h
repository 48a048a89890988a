#ifndef VELMOOR_H
#define VELMOOR_H

#include "IVelmoorView.h"
#include "UpdateSettings.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <boost/shared_ptr.hpp>
#include <functional>
#include <memory>

namespace Ui
{
class Updator;
}

class VelmoorPresenter;

// The updater window: fingerprints the program folder, has the version list
// checked, downloads what changed and starts the client.
class Velmoor : public QMainWindow, public IVelmoorView
{
    Q_OBJECT
public:
    explicit Velmoor(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Velmoor() override;

    // Read from the program folder by the constructor.
    void SetSettings(const UpdateSettings &settings);
    // Replaces how the run ends (the event loop's exit by default).
    void SetExitHandler(std::function<void(int)> handler) { m_exitHandler = std::move(handler); }

    void Start();
    void SetMessage(const QString &text) override;
    void ShowMessage(const QString &text) override;
    void Exit(int status) override;
    void SetProgressText(qint64 remaining, qint64 total);
    void DownloadNext();
    void StartClient();

    // Exit status when a download fails or the client cannot be started.
    static const int FailureStatus = 1;

public slots:
    void ProcessMd5();

private slots:
    void HttpReadyRead(QString url);
    void UpdateDataReadProgress(QString url, qint64 bytesRead, qint64 totalBytes);
    void HttpFinished(QString url);
    void OnSignalVersion(QList<QString> updateFiles);
    void HttpError(QString url);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_total;
    std::unique_ptr<Ui::Updator> m_ui;
    QPoint m_dragAnchor;
    bool m_dragging;
    QHash<QString, QString> m_localTable;
    QList<QString> m_updateList;
    boost::shared_ptr<VelmoorPresenter> m_presenter;
    UpdateSettings m_settings;
    std::function<void(int)> m_exitHandler;
    bool m_ended;
};

#endif
