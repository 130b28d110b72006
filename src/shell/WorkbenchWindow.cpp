/*
 * Assembles the main window from a banner, a notepad and a tab control, and connects its buttons
 * and menus to the program's other windows. The constructor creates the widgets first and then the
 * page and notepad objects that work on them. Creation runs through frmEditor(), which places the
 * window inside the frame before handing it out; Load() relies on that. Closing the frame arrives
 * at QueryUnload(), which unloads the window and then ends the program.
 */
#include "shell/WorkbenchWindow.h"

#include "calculator/CalculatorWindow.h"
#include "common/Controls.h"
#include "common/EnablingRule.h"
#include "common/Fonts.h"
#include "common/Twips.h"
#include "converters/ConverterPages.h"
#include "elements/PeriodicTable.h"
#include "molar/MolecularWeightPage.h"
#include "notepad/Notepad.h"
#include "notepad/NotepadBox.h"
#include "reference/AboutWindow.h"
#include "reference/ConstantsSheet.h"
#include "reference/ThanksWindow.h"
#include "shell/FrameWindow.h"
#include "shell/TabControl.h"
#include "timer/ReactionTimer.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

using Controls::Place;

// The order of the steps matters: the tab control must exist before its pages are filled, and
// buildMenus() must run before the Notepad is made, since the menu pointers passed to it have no
// value until then.
WorkbenchWindow::WorkbenchWindow()
{
    setWindowTitle(QStringLiteral("Orvalis  Version 1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/orvalis.png")));
    // Sizes are in twips, 1440 to the inch.
    setFixedSize(Twips::size(8130, 6705));
    setBackColor(QColor(255, 255, 128));

    Picture1 = Controls::place(new QLabel(this), QStringLiteral("Picture1"), Place{225, 120, 7695, 1050});
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/banner.bmp")));

    Line1 = lineControl(this, QStringLiteral("Line1"), 10800, 1320, 120, 1320);

    Frame5 = Controls::frame(this, QStringLiteral("Frame5"), QStringLiteral("Notepad"),
                             Place{225, 1440, 7710, 2055});
    Frame5->setFont(namedFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    Picture2 = Controls::pictureBox(Frame5, QStringLiteral("Picture2"), Place{75, 240, 7500, 1725});
    // The bold face is the frame's caption alone; the notepad keeps the default font.
    Picture2->setFont(defaultFont());
    // The box is a child of Picture2, so its place counts from that panel's corner, not from the
    // window's.
    txtEdit = Controls::place(new NotepadBox(Picture2), QStringLiteral("txtEdit"),
                              Place{0, 0, 7455, 1680});
    txtEdit->setFrameStyle(QFrame::NoFrame);
    txtEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The order of the captions fixes the page numbers used below: 0 holds the launch buttons, 1
    // the molecular weights, 2 to 5 the converters. Reordering them means changing those numbers
    // too.
    SSTab1 = new TabControl(this, {QStringLiteral("Functions"), QStringLiteral("Molec. Wt."),
                                   QStringLiteral("Pressure"), QStringLiteral("Mass"),
                                   QStringLiteral("Temp."), QStringLiteral("Energy")});
    Controls::place(SSTab1, QStringLiteral("SSTab1"), Place{225, 3600, 7710, 3015});

    buildFunctionsPage(SSTab1->page(0));
    m_molecularWeight = std::make_unique<MolecularWeightPage>(SSTab1->page(1));
    m_converters = std::make_unique<ConverterPages>(SSTab1->page(2), SSTab1->page(3),
                                                    SSTab1->page(4), SSTab1->page(5));
    buildMenus();
    m_notepad = std::make_unique<Notepad>(*this, txtEdit, mnuFile, mnuEdit);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions, which this file includes.
WorkbenchWindow::~WorkbenchWindow() = default;

// Places four equal buttons in two columns, at 480 and 4080, and two rows, at 720 and 1680.
void WorkbenchWindow::buildFunctionsPage(QWidget* page)
{
    const QFont font = namedFont(QStringLiteral("MS Sans Serif"), 12, true);
    // Capturing by reference is sound because the lambda is called only while this function runs.
    auto launcher = [&](const char* name, const QString& caption, int left, int top) {
        QPushButton* b = Controls::button(page, QString::fromLatin1(name), caption,
                                          Place{left, top, 3255, 735});
        b->setFont(font);
        return b;
    };
    Command8 = launcher("Command8", QStringLiteral("Constants"), 480, 720);
    Command3 = launcher("Command3", QStringLiteral("Periodic Table"), 480, 1680);
    Command13 = launcher("Command13", QStringLiteral("Calculator"), 4080, 720);
    Command14 = launcher("Command14", QStringLiteral("Reaction Timer"), 4080, 1680);
    Controls::setBackColor(Command3, Qt::white);
    // The Tab key goes down the left column and then down the right: Constants, Periodic Table,
    // Calculator, Reaction Timer.
    setTabOrder(Command8, Command3);
    setTabOrder(Command3, Command13);
    setTabOrder(Command13, Command14);

    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command13, &QPushButton::clicked, this, [this] { Command13_Click(); });
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });
}

void WorkbenchWindow::buildMenus()
{
    // The menus belong to the workbench but show in the frame's menu bar.
    QMenuBar* bar = MDIForm1().menuBar();
    // The bar is the parent of all three menus and deletes them with itself. File and Edit get no
    // entries here; they are handed to the Notepad afterwards, while Help is completed below.
    mnuFile = new QMenu(QStringLiteral("&File"), bar);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuEdit = new QMenu(QStringLiteral("&Edit"), bar);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuhelp = new QMenu(QStringLiteral("&Help"), bar);
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    mnuthanks = mnuhelp->addAction(QStringLiteral("&Thanks to..."));
    mnuthanks->setObjectName(QStringLiteral("mnuthanks"));
    mnuAbout = mnuhelp->addAction(QStringLiteral("&About..."));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    bar->addMenu(mnuFile);
    bar->addMenu(mnuEdit);
    bar->addMenu(mnuhelp);

    connect(mnuthanks, &QAction::triggered, this, [this] { mnuthanks_Click(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
}

// Needs the sub-window that adopt() puts around this window: without it parentWidget() would be
// null at the first step.
void WorkbenchWindow::Load()
{
    parentWidget()->move(0, 0);
    // This platform has no drive letters: the program's folder alone becomes current.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    Controls::move(txtEdit, 0, 0);
    // The lists are filled at load, not in the constructor, so the page object must exist by now.
    m_molecularWeight->fillLists();
}

// Called by the frame's closeEvent(). The window is unloaded before the program is told to end.
void WorkbenchWindow::QueryUnload()
{
    Unload();
    Program::end();
}

void WorkbenchWindow::Terminate()
{
    Unload();
    Program::end();
}

// Passes the function constant itself, without calling it, so fetching the sheet is left to
// openUnderRule().
void WorkbenchWindow::Command8_Click()
{
    openUnderRule(*this, constant);
}

void WorkbenchWindow::Command3_Click()
{
    openUnderRule(*this, periodic);
}

// Shown directly, without the rule that the other three launch buttons go through.
void WorkbenchWindow::Command13_Click()
{
    calculator().Show();
}

void WorkbenchWindow::Command14_Click()
{
    openUnderRule(*this, tim);
}

void WorkbenchWindow::mnuAbout_Click()
{
    writeup().Show();
}

void WorkbenchWindow::mnuthanks_Click()
{
    thanks().Show();
}

// The slot gets its own maker because a new workbench must be adopted by the frame before use. The
// maker calls MDIForm1(), and so does the constructor through buildMenus(). This works because the
// frame asks for the workbench in Load(), not in its constructor; otherwise each would need the
// other while still being built.
WorkbenchWindow& frmEditor()
{
    static FormSlot<WorkbenchWindow> slot(QStringLiteral("frmEditor"), [] {
        auto* window = new WorkbenchWindow;
        MDIForm1().adopt(window);
        return window;
    });
    return slot();
}
