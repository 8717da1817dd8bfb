#include "dialog/HolidayChooser.h"

#include "core/Translate.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {
enum Role { choiceKind = Qt::UserRole, choiceValue, searchedRole };

QString text(const char* translated) { return QString::fromUtf8(translated); }

// "Germany: Bavaria (DE-BY)"
QString withNote(const QString& shown, const QString& note)
{
    // Translators: a text, then in brackets what it names or stands for: "Germany: Bavaria (DE-BY)", "My own
    // file... (work.ics)", and the span's summary with the calendar its working days are counted in ("… · 307 working days (Germany: Bavaria)").
    return text(_("%1 (%2)")).arg(shown, note);
}

// Compared without case and accents: "bayern" finds "Bayern", "reunion" "Réunion".
QString folded(const QString& text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.toCaseFolded();
}

// Every name the header gives, without the languages' tags ("de: "), and the code.
QString searchedText(const CountryCalendar& calendar)
{
    static const QRegularExpression tag(QStringLiteral("(^|\\|)\\s*[A-Za-z]{2,3}([_-][A-Za-z0-9]+)?:\\s"));
    return folded(QString::fromStdString(calendar.names).replace(tag, QStringLiteral(" ")) + QLatin1Char(' ')
                  + QString::fromStdString(calendar.code));
}

QString fileNameOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

// Up and Down in the search move through the list, so that a typed name and Enter choose.
class ListKeys : public QObject {
public:
    ListKeys(QObject* parent, QListWidget* list) : QObject(parent), list_(list) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown)
            return false;
        QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
        QCoreApplication::sendEvent(list_, &copy);
        return true;
    }

private:
    QListWidget* list_;
};
}

HolidayChooser::HolidayChooser(QWidget* parent, const HolidayChoice& current, const std::vector<CountryCalendar>& calendars,
                               const std::string& problem)
    : QDialog(parent), current_(current), choice_(current)
{
    setWindowTitle(text(_("Holidays")));
    askForFile = [](QWidget* owner, const QString& start) {
        return QFileDialog::getOpenFileName(owner, text(_("Choose a holiday file")), start);
    };
    auto* layout = new QVBoxLayout(this);
    if (!problem.empty()) {
        auto* said = new QLabel(text(_("The chosen holidays were not used: %1.")).replace(QStringLiteral("%1"), QString::fromStdString(problem)), this);
        said->setWordWrap(true);
        said->setObjectName(QStringLiteral("problem"));
        layout->addWidget(said);
        setAccessibleDescription(said->text());   // heard as the dialog opens, though the label takes no focus
    }
    auto* label = new QLabel(text(_("&Search:")), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("search"));
    // The label's words without its key and colon: "Search".
    search_->setAccessibleName(label->text().remove(QLatin1Char('&')).remove(QRegularExpression(QStringLiteral("\\s*[:：]\\s*$"))));
    label->setBuddy(search_);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("calendars"));
    list_->setAccessibleName(windowTitle());
    search_->installEventFilter(new ListKeys(this, list_));
    layout->addWidget(label);
    layout->addWidget(search_);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = new QPushButton(text(_("&OK")));
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(new QPushButton(text(_("Cancel"))), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &HolidayChooser::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &HolidayChooser::reject);
    connect(list_, &QListWidget::itemActivated, this, &HolidayChooser::accept);
    connect(search_, &QLineEdit::textChanged, this, &HolidayChooser::narrowTo);

    QListWidgetItem* chosen = addItem(text(_("None")), {}, {});
    QListWidgetItem* ownFile = addItem(text(_("My own file...")), {HolidayChoice::Kind::file, {}}, {});
    if (current.kind == HolidayChoice::Kind::file) {
        ownFile->setText(withNote(ownFile->text(), fileNameOf(current.value)));
        ownFile->setToolTip(QString::fromStdString(current.value));
        chosen = ownFile;
    }
    std::vector<std::pair<QString, const CountryCalendar*>> shown;
    for (const CountryCalendar& calendar : calendars)
        shown.emplace_back(QString::fromStdString(calendar.name), &calendar);
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    for (const auto& [name, calendar] : shown) {
        const QString code = QString::fromStdString(calendar->code);
        QListWidgetItem* item = addItem(withNote(name.isEmpty() ? code : name, code),
                                        {HolidayChoice::Kind::country, calendar->code},
                                        searchedText(*calendar));
        if (current.kind == HolidayChoice::Kind::country && QString::fromStdString(current.value).compare(code, Qt::CaseInsensitive) == 0)
            chosen = item;
    }
    list_->setCurrentItem(chosen);
    search_->setFocus();
}

QListWidgetItem* HolidayChooser::addItem(const QString& shown, HolidayChoice choice, const QString& searched)
{
    auto* item = new QListWidgetItem(shown, list_);
    item->setData(choiceKind, int(choice.kind));
    item->setData(choiceValue, QString::fromStdString(choice.value));
    item->setData(searchedRole, searched);
    return item;
}

// None and a file of one's own stay; the calendars are those whose names or
// code hold every word typed.
void HolidayChooser::narrowTo(const QString& typed)
{
    const QStringList words = folded(typed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        if (item->data(choiceKind).toInt() != int(HolidayChoice::Kind::country))
            continue;
        const QString searched = item->data(searchedRole).toString();
        const bool shown = std::all_of(words.begin(), words.end(), [&](const QString& w) { return searched.contains(w); });
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // What was typed is what Enter chooses.
    if (first && !words.isEmpty())
        list_->setCurrentItem(first);
    else if (QListWidgetItem* current = list_->currentItem(); current && current->isHidden())
        list_->setCurrentRow(0);
}

void HolidayChooser::accept()
{
    const QListWidgetItem* item = list_->currentItem();
    if (!item || item->isHidden())
        return;
    const auto kind = HolidayChoice::Kind(item->data(choiceKind).toInt());
    if (kind == HolidayChoice::Kind::file) {
        // The file in use, else the home folder rather than wherever the program was started from.
        const QString start = current_.kind == HolidayChoice::Kind::file ? QString::fromStdString(current_.value) : QDir::homePath();
        const QString path = askForFile(this, start);
        if (path.isEmpty())
            return;   // the list stays open for another choice
        choice_ = {kind, QFile::encodeName(path).toStdString()};
    } else {
        choice_ = {kind, item->data(choiceValue).toString().toStdString()};
    }
    QDialog::accept();
}
