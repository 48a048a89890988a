/*
 * Checks how a window and its presenter hold each other, with a fake pair that counts living
 * presenters and collects messages. CreateWindow() has to leave a window whose presenter exists
 * and is initialized; a message then goes from the presenter through a weak reference to the view
 * and ends in the window's list. The window owns the presenter and the presenter only watches the
 * window, so dropping the last window reference frees both unless somebody else holds the
 * presenter.
 */
#include <QtTest>
#include <QDialog>

#include "BasePresenter.h"
#include "BaseWindow.h"
#include "IView.h"
#include "PresenterFactory.h"
#include "WindowFactory.h"

// A view interface, window and presenter of the shape every window pair has.
class IFakeView : public IView<IFakeView>
{
public:
    virtual void ShowMessage(const QString &text) = 0;
};

class FakePresenter : public BasePresenter<FakePresenter>
{
    Q_OBJECT
public:
    explicit FakePresenter(const boost::weak_ptr<IFakeView> &view) : m_view(view) { ++s_alive; }
    ~FakePresenter() override { --s_alive; }

    void Initialize() override { ++m_initializeCount; }

    int m_initializeCount = 0;
    static int s_alive;

public slots:
    // Returns whether the view was reached.
    bool OnSignalMessage(const QString &text)
    {
        // The lock keeps the view alive until the call is over; an expired reference gives an
        // empty pointer.
        boost::shared_ptr<IFakeView> view = m_view.lock();
        if (!view)
            return false;
        view->ShowMessage(text);
        return true;
    }

private:
    boost::weak_ptr<IFakeView> m_view;
};
int FakePresenter::s_alive = 0;

class FakeWindow : public QDialog, public BaseWindow<FakeWindow>, public IFakeView
{
public:
    FakeWindow(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

    void ShowWindow(bool show) override { setVisible(show); }
    void InitializePresenter() override
    {
        // shared_from_this() needs a shared_ptr that already owns the window, so this cannot run
        // from the constructor. The presenter gets a weak reference; a strong one would make a
        // circle and neither would be freed.
        boost::weak_ptr<IFakeView> self(shared_from_this());
        m_presenter = CreatePresenter<FakePresenter>(self);
    }
    void ShowMessage(const QString &text) override { m_messages << text; }

    boost::shared_ptr<FakePresenter> m_presenter;
    QStringList m_messages;
};

class TestViewPresenter : public QObject
{
    Q_OBJECT
private slots:
    void factoryWiresPair();
    void windowOwnsPresenter();
    void presenterSkipsGoneView_data();
    void presenterSkipsGoneView();
};

void TestViewPresenter::factoryWiresPair()
{
    boost::shared_ptr<FakeWindow> window = CreateWindow<FakeWindow>(nullptr, Qt::FramelessWindowHint);
    QVERIFY(window->m_presenter);
    // Nothing in this pair calls Initialize(), so the one call comes from the factories.
    QCOMPARE(window->m_presenter->m_initializeCount, 1);
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!window->parent());

    // The self-reference made by the factory is the window itself, as its view.
    boost::shared_ptr<IFakeView> asView = window->shared_from_this();
    QCOMPARE(static_cast<IFakeView *>(window.get()), asView.get());
    QVERIFY(window->m_presenter->OnSignalMessage("hello"));
    QCOMPARE(window->m_messages, QStringList{"hello"});

    window->ShowWindow(true);
    QVERIFY(window->isVisible());
}

void TestViewPresenter::windowOwnsPresenter()
{
    // Holds only if the test before released its window and presenter, as the counter is static.
    QCOMPARE(FakePresenter::s_alive, 0);
    boost::shared_ptr<FakeWindow> window = CreateWindow<FakeWindow>();
    boost::weak_ptr<IFakeView> view(window->shared_from_this());
    boost::weak_ptr<FakePresenter> presenter(window->m_presenter);
    QCOMPARE(FakePresenter::s_alive, 1);

    // The window was the presenter's only strong owner; the two weak references above keep nothing
    // alive.
    window.reset();
    QVERIFY(view.expired());
    QVERIFY(presenter.expired());
    QCOMPARE(FakePresenter::s_alive, 0);
}

void TestViewPresenter::presenterSkipsGoneView_data()
{
    QTest::addColumn<bool>("dropWindow");
    QTest::addColumn<bool>("reached");
    QTest::newRow("window alive") << false << true;
    QTest::newRow("window gone") << true << false;
}

// A presenter kept alive by someone else (a pending signal, a timer) after its
// window went away must not touch the view.
void TestViewPresenter::presenterSkipsGoneView()
{
    QFETCH(bool, dropWindow);
    QFETCH(bool, reached);
    boost::shared_ptr<FakeWindow> window = CreateWindow<FakeWindow>();
    // This second owner keeps the presenter usable after the window is gone.
    boost::shared_ptr<FakePresenter> presenter = window->m_presenter;
    if (dropWindow)
        window.reset();
    QCOMPARE(presenter->OnSignalMessage("late"), reached);
    if (window)
        QCOMPARE(window->m_messages, QStringList{"late"});
}

QTEST_MAIN(TestViewPresenter)
#include "tst_viewpresenter.moc"
