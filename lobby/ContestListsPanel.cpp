/*
 * Runs the lobby's two tournament lists and the information panel they share. Populate takes or
 * makes the rows of a list, brings its filter up to date and hands the rows over; a choice in the
 * list makes ShowContestInfo fill the panel. Button clicks change the wanted filter, and
 * ApplyFilters copies it to the applied one that the row filters read. m_infoShown remembers which
 * list the panel speaks for, so that a refresh of the other leaves it alone. Row filters and
 * signal connections are set in Initialize, not in the constructor.
 */
#include "ContestListsPanel.h"

#include "ContestInfoLines.h"
#include "ContestListModel.h"
#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "LobbyRowsList.h"
#include "PoolRelease.h"
#include "WebPageUrls.h"
#include "WrappedLineDelegate.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTreeView>
#include <QUrl>

namespace {
// Zero is the All value of each of these enums and also what ChooseInGroup returns for an
// unchecked button, so unchecking needs no case of its own.
enum ContestType { AllTypes = 0, Sponsored = 1, Regular = 2, Qualifying = 3, Regional = 4 };
enum SngKind { AllKinds = 0, NormalSng = 1, QualifyingSng = 2, FreeSng = 3 };
enum SngTableType { AllTableTypes = 0, SingleTable = 1, MultiTable = 2, OneToOne = 3 };

// The filters judge the row's figures, not the tournament record, so a status code carried over
// from an earlier row counts in filtering too.
ContestRowFacts FactsOf(const LobbyRowsModel::Row &row)
{
    ContestRowFacts facts;
    facts.contestId = int(row.key);
    facts.statusCode = int(row.facts[ContestListRows::StatusCodeFact]);
    facts.contestType = int(row.facts[ContestListRows::TypeFact]);
    facts.capacity = int(row.facts[ContestListRows::CapacityFact]);
    facts.gameCapacityCode = int(row.facts[ContestListRows::SeatCodeFact]);
    return facts;
}

void SetChecked(QAbstractButton *button, bool checked)
{
    // setChecked sends no clicked signal, so changing buttons from code does not start the click
    // slots.
    if (button)
        button->setChecked(checked);
}

bool IsChecked(const QAbstractButton *button)
{
    return button && button->isChecked();
}

// The lines the panel shows now, each with its tag.
QList<ContestInfoLines::Line> LinesOf(const QListWidget &panel)
{
    QList<ContestInfoLines::Line> lines;
    for (int i = 0; i < panel.count(); ++i)
        lines.append({panel.item(i)->text(), panel.item(i)->data(Qt::UserRole).toString()});
    return lines;
}

bool SameLines(const QList<ContestInfoLines::Line> &a, const QList<ContestInfoLines::Line> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).text != b.at(i).text || a.at(i).tag != b.at(i).tag)
            return false;
    }
    return true;
}

// Large lists' rows hold thousands of tournaments: they are let go of on the
// thread pool.
void Keep(ContestListRows::Ptr &kept, const ContestListRows::Ptr &rows)
{
    if (kept == rows)
        return;
    // The old rows stay alive in before until the new ones are in place. This reference to a set
    // of up to 256 rows is dropped right here, on the calling thread.
    ContestListRows::Ptr before = kept;
    kept = rows;
    if (before && before->Rows().Size() > 256)
        ReleaseOnPool(std::move(before));
}
}

// A list is made only when its view exists, which is why the users of ListOf test for null.
ContestListsPanel::ContestListsPanel(const Widgets &widgets, const Source &source, QObject *parent)
    : QObject(parent),
      m_widgets(widgets),
      m_source(source),
      m_contestTypeFilter(AllTypes),
      m_sngFilter(NormalSng, SingleTable)
{
    // The lists start in their views' first state: by the first column,
    // descending.
    if (m_widgets.contestTree)
        m_contests = new LobbyRowsList(m_widgets.contestTree, new ContestListModel(false), 0, Qt::DescendingOrder, this);
    if (m_widgets.sngTree)
        m_sngs = new LobbyRowsList(m_widgets.sngTree, new ContestListModel(true), 0, Qt::DescendingOrder, this);
}

void ContestListsPanel::Initialize()
{
    TRACE_FUNCTION("ContestListsPanel::Initialize");
    SetChecked(m_widgets.allContest, true);
    m_contestTypeFilter = AllTypes;
    SetChecked(m_widgets.normalSng, true);
    SetChecked(m_widgets.singleSng, true);
    m_sngFilter = SngFilter(NormalSng, SingleTable);

    const QVector<QPair<QAbstractButton *, void (ContestListsPanel::*)()>> buttons = {
        {m_widgets.myContests, &ContestListsPanel::OnMyContestBtnClick},
        {m_widgets.openContests, &ContestListsPanel::OnContestFilterBtnClick},
        {m_widgets.allContest, &ContestListsPanel::OnAllContestBtnClick},
        {m_widgets.sponsorContest, &ContestListsPanel::OnSponsorContestBtnClick},
        {m_widgets.regularContest, &ContestListsPanel::OnRegularContestBtnClick},
        {m_widgets.qualifyContest, &ContestListsPanel::OnQualifyContestBtnClick},
        {m_widgets.regionalContest, &ContestListsPanel::OnRegionContestBtnClick},
        {m_widgets.normalSng, &ContestListsPanel::OnNormalSngBtnClick},
        {m_widgets.qualificationSng, &ContestListsPanel::OnQualifySngBtnClick},
        {m_widgets.freeSng, &ContestListsPanel::OnFreeSngBtnClick},
        {m_widgets.singleSng, &ContestListsPanel::OnSingleSngBtnClick},
        {m_widgets.mttSng, &ContestListsPanel::OnMttSngBtnClick},
        {m_widgets.oneVsOneSng, &ContestListsPanel::On1v1SngBtnClick},
    };
    // Null buttons are skipped, and UniqueConnection keeps a repeated call from connecting a
    // button's slot twice.
    for (const auto &entry : buttons) {
        if (entry.first)
            connect(entry.first, &QAbstractButton::clicked, this, entry.second, Qt::UniqueConnection);
    }
    for (const bool isSng : {false, true}) {
        LobbyRowsList *list = ListOf(isSng);
        if (!list)
            continue;
        // The filter reads the applied values (m_sngOptions and m_filteredSng, or m_contestOptions
        // and m_filteredType), not the wanted ones. All rows are therefore judged alike until
        // ApplyFilters copies the wanted values over.
        list->Model()->SetFilter([this, isSng](const LobbyRowsModel::Row &row) {
            return isSng ? ContestRowFilter::IsSngRowShown(FactsOf(row), m_sngOptions, m_filteredSng)
                         : ContestRowFilter::IsMttRowShown(FactsOf(row), m_contestOptions, m_filteredType);
        });
        connect(list, &LobbyRowsList::SignalChosen, this, [this, isSng] { ShowContestInfo(isSng); },
                Qt::UniqueConnection);
        connect(list, &LobbyRowsList::SignalChoiceLost, this, [this, isSng] { OnChoiceLost(isSng); },
                Qt::UniqueConnection);
        connect(list, &LobbyRowsList::SignalActivated, this,
                [this, list] {
                    const QVariant chosen = list->ChosenValue();
                    if (chosen.isValid())
                        emit SignalContestActivated(static_cast<long>(chosen.toLongLong()));
                },
                Qt::UniqueConnection);
    }
    if (QListWidget *panel = m_widgets.contestInfo) {
        // A line longer than the panel is wide goes on in a second line.
        panel->setWordWrap(true);
        panel->setResizeMode(QListView::Adjust);
        panel->setItemDelegate(new WrappedLineDelegate(panel));
        connect(m_widgets.contestInfo, &QListWidget::itemDoubleClicked, this, &ContestListsPanel::OnDbClickContestInfo,
                Qt::UniqueConnection);
    }
}

QVector<int> ContestListsPanel::MyContestIds() const
{
    // Each callback of the source is optional; one that is not set counts as no ids, no tournament
    // or no rows.
    return m_source.myContestIds ? m_source.myContestIds() : QVector<int>();
}

ContestPtr ContestListsPanel::FindContest(int contestId) const
{
    return m_source.findContest ? m_source.findContest(contestId) : ContestPtr();
}

void ContestListsPanel::PopulateContestsView(ContestListPtr contests)
{
    TRACE_FUNCTION("PopulateContestsView");
    Populate(false, contests);
}

void ContestListsPanel::PopulateSngContestsView(ContestListPtr contests)
{
    TRACE_FUNCTION("PopulateSngContestsView");
    Populate(true, contests);
}

void ContestListsPanel::Populate(bool isSng, const ContestListPtr &contests)
{
    LobbyRowsList *list = ListOf(isSng);
    if (!contests || !list)
        return;
    ContestListRows::Ptr &kept = isSng ? m_sngRows : m_contestRows;
    ContestListRows::Ptr rows = m_source.rows ? m_source.rows(isSng) : ContestListRows::Ptr();
    // The source's rows are used only if they were made from this very list. Otherwise Of gives
    // the kept rows when the list is the same object, or makes new ones, and Updated takes missing
    // wordings from the kept set. This has to happen before Keep replaces that set.
    if (!rows || !rows->IsFor(contests, isSng))
        rows = ContestListRows::Updated(ContestListRows::Of(contests, isSng, nullptr, kept), kept, MyContestIds());
    Keep(kept, rows);
    // The new rows are filtered as they come; the others only when what
    // the filters go by changed.
    ApplyFilters(isSng, false);
    list->Populate(rows->Rows());
    // The chosen tournament's figures may have changed with the refresh, so the panel is brought
    // up to date, but only if it speaks for this list.
    if (m_infoShown == (isSng ? Shown::Sng : Shown::Contest))
        ShowContestInfo(isSng);
}

ContestDisplayOptions ContestListsPanel::DisplayOptions() const
{
    ContestDisplayOptions options;
    options.onlyMine = IsChecked(m_widgets.myContests);
    options.onlyOpen = IsChecked(m_widgets.openContests);
    // The ids are filled in only when this filter is on. Without it a new registration leaves the
    // options equal, and ApplyFilters has nothing to do.
    if (options.onlyMine)
        options.myContestIds = MyContestIds();
    return options;
}

// Brings one list's applied filter up to the wanted one. With force the rows are filtered in any
// case, otherwise only when the filter or the display options differ. With kind 1 and table type 1
// applied, for example, a wanted kind of 2 counts as changed, is copied and filters the rows
// again.
void ContestListsPanel::ApplyFilters(bool isSng, bool force)
{
    LobbyRowsList *list = ListOf(isSng);
    if (!list)
        return;
    const ContestDisplayOptions options = DisplayOptions();
    ContestDisplayOptions &applied = isSng ? m_sngOptions : m_contestOptions;
    const bool changed = isSng ? !(m_filteredSng.kind == m_sngFilter.kind
                                   && m_filteredSng.tableType == m_sngFilter.tableType)
                               : m_filteredType != m_contestTypeFilter;
    if (!force && !changed && options == applied)
        return;
    // Copied before Refilter, since the row filter reads these members.
    applied = options;
    if (isSng)
        m_filteredSng = m_sngFilter;
    else
        m_filteredType = m_contestTypeFilter;
    list->Refilter();
}

void ContestListsPanel::RefreshContestList()
{
    TRACE_FUNCTION("RefreshContestList");
    ApplyFilters(false, true);
}

void ContestListsPanel::RefreshSngList()
{
    TRACE_FUNCTION("RefreshSngList");
    ApplyFilters(true, true);
}

void ContestListsPanel::ShowContestInfo(bool isSng)
{
    QListWidget *panel = m_widgets.contestInfo;
    LobbyRowsList *list = ListOf(isSng);
    if (!panel || !list)
        return;
    // Set even when no row is chosen, so that later refreshes of this list keep the panel in step.
    m_infoShown = isSng ? Shown::Sng : Shown::Contest;
    // Without a chosen row the panel shows nothing, not another list's row.
    QList<ContestInfoLines::Line> lines;
    const QVariant chosen = list->ChosenValue();
    if (chosen.isValid()) {
        if (const ContestPtr contest = FindContest(chosen.toInt()))
            lines = ContestInfoLines::For(*contest, !isSng);
    }
    // A refresh that changed nothing of the tournament leaves the panel be.
    if (SameLines(lines, LinesOf(*panel)))
        return;
    panel->clear();
    for (const ContestInfoLines::Line &line : qAsConst(lines)) {
        // Giving the panel as parent appends the item and makes the panel its owner, so the next
        // clear deletes it.
        QListWidgetItem *item = new QListWidgetItem(line.text, panel);
        // Untagged items get no data at all; LinesOf reads that back as an empty string, so they
        // still compare equal.
        if (!line.tag.isEmpty())
            item->setData(Qt::UserRole, line.tag);
    }
}

void ContestListsPanel::OnChoiceLost(bool isSng)
{
    // When the panel speaks for the other list, that list's tournament stays on it.
    if (m_infoShown == (isSng ? Shown::Sng : Shown::Contest))
        ShowContestInfo(isSng);
}

void ContestListsPanel::OnDbClickContestInfo(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString tag = item->data(Qt::UserRole).toString();
    if (tag == QLatin1String(ContestInfoLines::GameRuleTag)) {
        LinkOpener::Instance().OpenInBrowser(QUrl(WebPageUrls::ContestRulesUrl(), QUrl::TolerantMode));
    } else if (tag == QLatin1String(ContestInfoLines::SatelliteTag)) {
        // The filter becomes kind 2 with table type 0. No table type button stands for 0, so all
        // three are unchecked along with the other kinds.
        SetChecked(m_widgets.qualificationSng, true);
        for (QAbstractButton *button : {m_widgets.normalSng, m_widgets.freeSng, m_widgets.singleSng, m_widgets.mttSng,
                                        m_widgets.oneVsOneSng})
            SetChecked(button, false);
        m_sngFilter = SngFilter(QualifyingSng, AllTableTypes);
        // Without force, rows already filtered this way are left alone.
        ApplyFilters(true, false);
        SetChecked(m_widgets.sngTab, true);
        emit SignalSatelliteRequested();
    }
}

// The two display buttons count for both lists, but only the list whose tab is checked is filtered
// now. The other keeps its older applied options; its next Populate finds them different and
// filters it then.
void ContestListsPanel::OnDisplayButtonClick()
{
    if (IsChecked(m_widgets.contestTab))
        RefreshContestList();
    else if (IsChecked(m_widgets.sngTab))
        RefreshSngList();
}

void ContestListsPanel::OnMyContestBtnClick()
{
    TRACE_FUNCTION("OnMyContestBtnClick");
    OnDisplayButtonClick();
}

void ContestListsPanel::OnContestFilterBtnClick()
{
    TRACE_FUNCTION("OnContestFilterBtnClick");
    OnDisplayButtonClick();
}

QVector<QAbstractButton *> ContestListsPanel::ContestTypeButtons() const
{
    return {m_widgets.allContest, m_widgets.sponsorContest, m_widgets.regularContest, m_widgets.qualifyContest,
            m_widgets.regionalContest};
}

QVector<QAbstractButton *> ContestListsPanel::SngKindButtons() const
{
    return {m_widgets.normalSng, m_widgets.qualificationSng, m_widgets.freeSng};
}

QVector<QAbstractButton *> ContestListsPanel::SngTableTypeButtons() const
{
    return {m_widgets.singleSng, m_widgets.mttSng, m_widgets.oneVsOneSng};
}

// Relies on the click having already changed the button. Checking the Regular button unchecks the
// other types and returns 2; clicking it again leaves no type checked and returns 0. A null button
// counts as unchecked.
int ContestListsPanel::ChooseInGroup(QAbstractButton *button, const QVector<QAbstractButton *> &group, int code)
{
    if (!IsChecked(button))
        return 0;
    for (QAbstractButton *other : group) {
        if (other != button)
            SetChecked(other, false);
    }
    return code;
}

void ContestListsPanel::OnContestTypeClick(QAbstractButton *button, int code)
{
    m_contestTypeFilter = ChooseInGroup(button, ContestTypeButtons(), code);
    RefreshContestList();
}

void ContestListsPanel::OnAllContestBtnClick()
{
    TRACE_FUNCTION("OnAllContestBtnClick");
    OnContestTypeClick(m_widgets.allContest, AllTypes);
}

void ContestListsPanel::OnSponsorContestBtnClick()
{
    TRACE_FUNCTION("OnSponsorContestBtnClick");
    OnContestTypeClick(m_widgets.sponsorContest, Sponsored);
}

void ContestListsPanel::OnRegularContestBtnClick()
{
    TRACE_FUNCTION("OnRegularContestBtnClick");
    OnContestTypeClick(m_widgets.regularContest, Regular);
}

void ContestListsPanel::OnQualifyContestBtnClick()
{
    TRACE_FUNCTION("OnQualifyContestBtnClick");
    OnContestTypeClick(m_widgets.qualifyContest, Qualifying);
}

void ContestListsPanel::OnFreeCotestBtnClick()
{
}

void ContestListsPanel::OnRegionContestBtnClick()
{
    TRACE_FUNCTION("OnRegionContestBtnClick");
    OnContestTypeClick(m_widgets.regionalContest, Regional);
}

void ContestListsPanel::OnNormalSngBtnClick()
{
    m_sngFilter.kind = ChooseInGroup(m_widgets.normalSng, SngKindButtons(), NormalSng);
    RefreshSngList();
}

void ContestListsPanel::OnQualifySngBtnClick()
{
    m_sngFilter.kind = ChooseInGroup(m_widgets.qualificationSng, SngKindButtons(), QualifyingSng);
    RefreshSngList();
}

void ContestListsPanel::OnFreeSngBtnClick()
{
    // Only the kind changes: from kind 1 with table type 1, checking this button gives kind 3 with
    // table type 1.
    m_sngFilter.kind = ChooseInGroup(m_widgets.freeSng, SngKindButtons(), FreeSng);
    RefreshSngList();
}

void ContestListsPanel::OnAllSngBtnClick()
{
}

void ContestListsPanel::OnSingleSngBtnClick()
{
    TRACE_FUNCTION("OnSingleSngBtnClick");
    // The table type buttons are a group of their own, so the checked kind button stays as it is.
    m_sngFilter.tableType = ChooseInGroup(m_widgets.singleSng, SngTableTypeButtons(), SingleTable);
    RefreshSngList();
}

void ContestListsPanel::OnMttSngBtnClick()
{
    TRACE_FUNCTION("OnMttSngBtnClick");
    m_sngFilter.tableType = ChooseInGroup(m_widgets.mttSng, SngTableTypeButtons(), MultiTable);
    RefreshSngList();
}

void ContestListsPanel::On1v1SngBtnClick()
{
    TRACE_FUNCTION("On1v1SngBtnClick");
    // Checking gives table type 3 beside the kind already chosen; unchecking gives 0, the value
    // for all table types.
    m_sngFilter.tableType = ChooseInGroup(m_widgets.oneVsOneSng, SngTableTypeButtons(), OneToOne);
    RefreshSngList();
}

void ContestListsPanel::OnVirtueMoneySngBtnClick()
{
}
