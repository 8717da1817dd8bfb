#pragma once
// The identifier of a control or a menu command. The program names its
// identifiers in enums of its own; the layer takes any of them, or a plain
// number, and keeps the number.

#include <QString>

#include <type_traits>

class ControlId {
public:
    constexpr ControlId(int value) : value_(value) {}
    template <typename Named>
        requires std::is_enum_v<Named>
    constexpr ControlId(Named named) : value_(static_cast<int>(named))
    {
    }
    constexpr int value() const { return value_; }
    friend constexpr bool operator==(ControlId, ControlId) = default;

private:
    int value_;
};

// The identifier of a template's control that the program never names.
inline constexpr ControlId unnamedControl{-1};

// The Qt object name of the control's widget or the command's action: its
// identifier in decimal, so that tests and tools find it.
inline QString objectNameOf(ControlId id) { return QString::number(id.value()); }
