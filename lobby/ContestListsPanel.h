#ifndef CONTESTLISTSPANEL_H
#define CONTESTLISTSPANEL_H

#include "Contest.h"
#include "ContestListRows.h"
#include "ContestRowFilter.h"
#include "SngFilter.h"

#include <QObject>
#include <QVector>
#include <functional>

class LobbyRowsList;
class QAbstractButton;
class QListWidget;
class QListWidgetItem;
class QTreeView;

// The lobby's two tournament lists, scheduled (MTT) and sit-and-go (SNG):
// the rows of the lists the presenter hands over shown in their views, the
// display buttons and filters, and the information panel of the chosen row.
// A refresh or a filter keeps the player's sort and choice; a chosen row that
// goes is no longer chosen. The lobby window owns it and lends it the widgets
// of its form.
class ContestListsPanel : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        QTreeView *contestTree = nullptr;
        QTreeView *sngTree = nullptr;
        QListWidget *contestInfo = nullptr;
        QAbstractButton *contestTab = nullptr;
        QAbstractButton *sngTab = nullptr;
        QAbstractButton *myContests = nullptr;
        QAbstractButton *openContests = nullptr;
        QAbstractButton *allContest = nullptr;
        QAbstractButton *sponsorContest = nullptr;
        QAbstractButton *regularContest = nullptr;
        QAbstractButton *qualifyContest = nullptr;
        QAbstractButton *regionalContest = nullptr;
        QAbstractButton *normalSng = nullptr;
        QAbstractButton *qualificationSng = nullptr;
        QAbstractButton *freeSng = nullptr;
        QAbstractButton *singleSng = nullptr;
        QAbstractButton *mttSng = nullptr;
        QAbstractButton *oneVsOneSng = nullptr;
    };

    // What the panel asks of the lobby presenter.
    struct Source
    {
        // The tournament from either list, else null.
        std::function<ContestPtr(int)> findContest;
        // The ids of the tournaments the player joined.
        std::function<QVector<int>()> myContestIds;
        // The rows the presenter keeps of its scheduled (false) or sit-and-go
        // (true) list; rows of another list are made here.
        std::function<ContestListRows::Ptr(bool)> rows;
    };

    ContestListsPanel(const Widgets &widgets, const Source &source, QObject *parent = nullptr);

    // Sets the filter defaults (all types; normal single-table sit-and-goes)
    // and connects the buttons, lists and the information panel.
    void Initialize();

    int GetContestTypeFilter() const { return m_contestTypeFilter; }
    SngFilter GetSngFilter() const { return m_sngFilter; }

    void PopulateContestsView(ContestListPtr contests);
    void PopulateSngContestsView(ContestListPtr contests);
    void RefreshContestList();
    void RefreshSngList();
    // The information panel shows the chosen row of that list as it is now,
    // or nothing.
    void ShowContestInfo(bool isSng);

    LobbyRowsList *ContestList() const { return m_contests; }
    LobbyRowsList *SngList() const { return m_sngs; }

signals:
    // The satellite line asks for the qualifying sit-and-goes: the window
    // switches to the sit-and-go tab, which requests its list.
    void SignalSatelliteRequested();
    // A row was double-clicked.
    void SignalContestActivated(long contestId);

public slots:
    void OnDbClickContestInfo(QListWidgetItem *item);
    void OnMyContestBtnClick();
    void OnContestFilterBtnClick();

    void OnAllContestBtnClick();
    void OnSponsorContestBtnClick();
    void OnRegularContestBtnClick();
    void OnQualifyContestBtnClick();
    void OnFreeCotestBtnClick();
    void OnRegionContestBtnClick();
    void OnNormalSngBtnClick();
    void OnQualifySngBtnClick();
    void OnFreeSngBtnClick();
    void OnAllSngBtnClick();
    void OnSingleSngBtnClick();
    void OnMttSngBtnClick();
    void On1v1SngBtnClick();
    void OnVirtueMoneySngBtnClick();

private:
    enum class Shown { Nothing, Contest, Sng };

    LobbyRowsList *ListOf(bool isSng) const { return isSng ? m_sngs : m_contests; }
    void Populate(bool isSng, const ContestListPtr &contests);
    // Applies the display buttons and the list's filter; when force is
    // false, only if what they go by changed since.
    void ApplyFilters(bool isSng, bool force);
    ContestDisplayOptions DisplayOptions() const;
    void OnChoiceLost(bool isSng);
    QVector<QAbstractButton *> ContestTypeButtons() const;
    QVector<QAbstractButton *> SngKindButtons() const;
    QVector<QAbstractButton *> SngTableTypeButtons() const;
    // The filter value after a click on button: its code when it is checked
    // (the others of its group unchecked), else 0.
    static int ChooseInGroup(QAbstractButton *button, const QVector<QAbstractButton *> &group, int code);
    void OnContestTypeClick(QAbstractButton *button, int code);
    void OnDisplayButtonClick();
    QVector<int> MyContestIds() const;
    ContestPtr FindContest(int contestId) const;

    Widgets m_widgets;
    Source m_source;
    LobbyRowsList *m_contests = nullptr;
    LobbyRowsList *m_sngs = nullptr;
    // The rows each list shows.
    ContestListRows::Ptr m_contestRows;
    ContestListRows::Ptr m_sngRows;
    int m_contestTypeFilter;
    SngFilter m_sngFilter;
    // What each list's rows were last filtered by.
    ContestDisplayOptions m_contestOptions;
    ContestDisplayOptions m_sngOptions;
    int m_filteredType = -1;
    SngFilter m_filteredSng = SngFilter(-1, -1);
    // Whose row the information panel shows.
    Shown m_infoShown = Shown::Nothing;
};

#endif
