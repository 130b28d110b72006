/*
 * Stacks the pages in one place and lets a tab bar choose the visible one. A change of tab, by
 * click or by setCurrentIndex(), reaches showPage() through the bar's signal.
 */
#include "shell/TabControl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabControl::TabControl(QWidget* parent, const QStringList& captions)
    : QWidget(parent)
{
    for (int i = 0; i < captions.size(); ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("TabPage(%1)").arg(i));
        m_pages.append(page);
    }
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabBar"));
    m_tabs->setExpanding(true);
    m_tabs->setDrawBase(false);
    for (const QString& caption : captions)
        m_tabs->addTab(caption);
    connect(m_tabs, &QTabBar::currentChanged, this, &TabControl::showPage);
    // The first addTab() made tab 0 current before the signal was connected, so the first page
    // must be chosen by hand.
    showPage(0);
}

int TabControl::currentIndex() const
{
    return m_tabs->currentIndex();
}

void TabControl::setCurrentIndex(int index)
{
    m_tabs->setCurrentIndex(index);
}

void TabControl::showPage(int index)
{
    // An index of -1, sent when no tab is current, hides all pages.
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == index);
    // The row of tabs stays above the page that covers it.
    m_tabs->raise();
}

void TabControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_tabs->setGeometry(0, 0, width(), m_tabs->sizeHint().height());
    for (QWidget* page : m_pages)
        page->setGeometry(rect());
}

void TabControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    // The frame starts on the bar's last pixel row: with a bar 24 high its top is 23, so tabs and
    // frame join without a gap.
    option.rect = rect().adjusted(0, m_tabs->height() - 1, 0, 0);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_tabs->size();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}
