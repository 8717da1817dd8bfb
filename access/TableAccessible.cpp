#include "access/Factories.h"

#include "platform/AccessibleTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <vector>

namespace {
QRect onScreen(const QWidget* widget, const TRect& r)
{
    const QRect local = toQRect(r);
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

class TableInterface;

// A part of a table with no widget and no children of its own.
class LeafInterface : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
};

// The header of one column: a name and nothing else.
class HeaderInterface : public LeafInterface {
public:
    HeaderInterface(TableInterface& table, int column) : table_(table), column_(column) {}
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override { return {}; }

private:
    TableInterface& table_;
    int column_;
};

class CellInterface : public LeafInterface, public QAccessibleTableCellInterface {
public:
    CellInterface(TableInterface& table, int row, int column) : table_(table), row_(row), column_(column) {}
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }
    // Table cell.
    bool isSelected() const override { return cell().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    AccessibleCell cell() const;
    TableInterface& table_;
    int row_, column_;
};

class TableInterface : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    // widget: the dialog that paints the table; area: the control that takes
    // the focus for it.
    TableInterface(QWidget* widget, const AccessibleTableSource& source, QWidget* area)
        : widget_(widget), area_(area), source_(source)
    {
        for (int r = 0; r < source.rowCount(); ++r)
            for (int c = 0; c < source.columnCount(); ++c)
                cellIds_.push_back(QAccessible::registerAccessibleInterface(new CellInterface(*this, r, c)));
        for (int c = 0; c < source.columnCount(); ++c)
            headerIds_.push_back(QAccessible::registerAccessibleInterface(new HeaderInterface(*this, c)));
    }
    ~TableInterface() override
    {
        for (QAccessible::Id id : cellIds_)
            QAccessible::deleteAccessibleInterface(id);
        for (QAccessible::Id id : headerIds_)
            QAccessible::deleteAccessibleInterface(id);
    }
    QAccessibleInterface* header(int column) const
    {
        return column >= 0 && column < int(headerIds_.size()) ? QAccessible::accessibleInterface(headerIds_[column])
                                                               : nullptr;
    }
    const AccessibleTableSource& source() const { return source_; }
    QWidget* widget() const { return widget_; }
    bool hasFocus() const { return area_ && area_->hasFocus(); }

    bool isValid() const override { return widget_ != nullptr; }
    QObject* object() const override { return area_; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_); }
    QAccessibleInterface* focusChild() const override
    {
        if (!hasFocus())
            return nullptr;
        const QList<QAccessibleInterface*> selected = selectedCells();
        return selected.isEmpty() ? nullptr : selected.front();
    }
    // Whether the cell that has the focus lies in the row.
    bool focusIsInRow(int row) const
    {
        if (!hasFocus())
            return false;
        for (int column = 0; column < source_.columnCount(); ++column)
            if (source_.cellAt(row, column).selected)
                return true;
        return false;
    }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < int(cellIds_.size()) ? QAccessible::accessibleInterface(cellIds_[index]) : nullptr;
    }
    int childCount() const override { return int(cellIds_.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < int(cellIds_.size()); ++i)
            if (QAccessible::accessibleInterface(cellIds_[i]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? source_.tableName() : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return onScreen(widget_, source_.tableRect()); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }
    // Table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return child(row * source_.columnCount() + column); }
    int columnCount() const override { return source_.columnCount(); }
    int rowCount() const override { return source_.rowCount(); }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int column) const override { return source_.columnHeader(column); }
    QString rowDescription(int) const override { return {}; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (int i = 0; i < childCount(); ++i)
            if (source_.cellAt(i / columnCount(), i % columnCount()).selected)
                cells << child(i);
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QPointer<QWidget> widget_;
    QPointer<QWidget> area_;
    const AccessibleTableSource& source_;
    std::vector<QAccessible::Id> cellIds_;
    std::vector<QAccessible::Id> headerIds_;
};

QWindow* HeaderInterface::window() const { return table_.window(); }
QAccessibleInterface* HeaderInterface::parent() const { return &table_; }
QString HeaderInterface::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? table_.source().columnHeader(column_) : QString();
}

QList<QAccessibleInterface*> CellInterface::columnHeaderCells() const { return {table_.header(column_)}; }
QWindow* CellInterface::window() const { return table_.window(); }
QAccessibleInterface* CellInterface::parent() const { return &table_; }
QAccessibleInterface* CellInterface::table() const { return &table_; }
AccessibleCell CellInterface::cell() const { return table_.source().cellAt(row_, column_); }
QRect CellInterface::rect() const { return onScreen(table_.widget(), cell().rect); }

QString CellInterface::text(QAccessible::Text t) const
{
    const AccessibleCell c = cell();
    switch (t) {
    case QAccessible::Name: return c.text;
    case QAccessible::Description: return c.description;
    default: return {};
    }
}

QAccessible::State CellInterface::state() const
{
    const AccessibleCell c = cell();
    QAccessible::State s;
    s.selectable = c.available;
    s.selected = c.selected;
    s.disabled = !c.available;
    s.focusable = c.available;
    s.focused = c.selected && table_.hasFocus();
    // A screen reader reads every showing cell of a row that the focus
    // enters (Orca's full row of a table), so a step to the week above or
    // below said seven numerals before the step's own sentence. While a cell
    // has the focus, the other days of its week are told as out of view.
    s.offscreen = !s.focused && table_.focusIsInRow(row_);
    return s;
}

// The dialog's own interface: its controls but the decorations. A dialog
// inside another window is a part of that window, not a second dialog.
class DialogInterface : public QAccessibleWidget {
public:
    explicit DialogInterface(QWidget* widget)
        : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Dialog : QAccessible::Client)
    {
    }
    int childCount() const override { return int(controls().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> told = controls();
        return index >= 0 && index < told.size() ? QAccessible::queryAccessibleInterface(told[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() ? int(controls().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> controls() const
    {
        QList<QWidget*> told;
        for (QObject* object : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(object); w && !w->isWindow() && !isDecoration(w))
                told << w;
        return told;
    }
};
}

// The dialog, and each control that stands for a table of it.
QAccessibleInterface* tableAccessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (dynamic_cast<const AccessibleTableOwner*>(widget))
        return new DialogInterface(widget);
    // A control that stands for a table of the dialog it lies in.
    QWidget* dialog = widget ? widget->parentWidget() : nullptr;
    if (const auto* owner = dynamic_cast<const AccessibleTableOwner*>(dialog))
        for (const AccessibleTableSource* source : owner->accessibleTables())
            if (objectNameOf(source->focusArea()) == widget->objectName())
                return new TableInterface(dialog, *source, widget);
    return nullptr;
}
