// The floor for Tarvin's start-up: the least a Qt Widgets program of its kind
// shows. A fixed-size main window with a menu bar, a label, a line edit, a
// combo box of month names, two radio buttons and a push button; any window
// that shows text starts Qt's font system before it appears, as this one does.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));

    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    grid->addWidget(new QLabel(QStringLiteral("Days between:")), 0, 0);
    grid->addWidget(new QLineEdit(QStringLiteral("0")), 0, 1);
    auto* months = new QComboBox;
    months->addItems({QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                      QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                      QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                      QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")});
    grid->addWidget(months, 1, 0, 1, 2);
    auto* plus = new QRadioButton(QStringLiteral(" + "));
    plus->setChecked(true);
    grid->addWidget(plus, 2, 0);
    grid->addWidget(new QRadioButton(QStringLiteral(" - ")), 2, 1);
    grid->addWidget(new QPushButton(QStringLiteral("Calculate")), 3, 0, 1, 2);
    window.setCentralWidget(central);
    // Tarvin's window is fixed at this size.
    window.setFixedSize(FLOOR_WIDTH, FLOOR_HEIGHT);
    window.show();
    return app.exec();
}
