#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class QTabBar;

// A tab control whose pages cover the whole control, the row of tabs included,
// so that the controls of a page stand at their places relative to the
// control's top-left corner. Only the current page is visible; the others keep
// the state of their controls while hidden.
class TabControl : public QWidget {
    Q_OBJECT

public:
    TabControl(QWidget* parent, const QStringList& captions);

    QWidget* page(int index) const { return m_pages.at(index); }
    int count() const { return int(m_pages.size()); }
    int currentIndex() const;
    void setCurrentIndex(int index);
    QTabBar* tabBar() const { return m_tabs; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPage(int index);

    QTabBar* m_tabs;
    QVector<QWidget*> m_pages;
};
