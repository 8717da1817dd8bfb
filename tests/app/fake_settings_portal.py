#!/usr/bin/python3
"""A stand-in for the XDG desktop portal's Settings, as Debian 12's
xdg-desktop-portal 1.16 offers it: interface version 1, Read's value wrapped
in a second variant, ReadAll by namespace patterns, SettingChanged. It takes
its name on the bus of DBUS_SESSION_BUS_ADDRESS and prints "ready".

It holds one setting, org.freedesktop.appearance color-scheme (0 no
preference, 1 dark, 2 light), first the argument's value; each number read
from standard input sets it and is signalled. It ends with its input."""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

BUS_NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"
NOT_FOUND = "org.freedesktop.portal.Error.NotFound"


class Settings(dbus.service.Object):
    def __init__(self, bus, scheme):
        super().__init__(bus, PATH)
        self.scheme = scheme

    def values(self):
        return {APPEARANCE: {"color-scheme": dbus.UInt32(self.scheme)}}

    @dbus.service.method(SETTINGS, in_signature="as", out_signature="a{sa{sv}}")
    def ReadAll(self, namespaces):
        def matches(name):
            return not namespaces or any(
                name == n or (n.endswith("*") and name.startswith(n[:-1])) for n in namespaces)
        return {name: keys for name, keys in self.values().items() if matches(name)}

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, namespace, key):
        keys = self.values().get(namespace, {})
        if key not in keys:
            raise dbus.exceptions.DBusException("Requested setting not found", name=NOT_FOUND)
        # Version 1's deprecated form: a variant inside the reply's variant.
        return dbus.UInt32(keys[key], variant_level=2)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SETTINGS and name == "version":
            return dbus.UInt32(1)
        raise dbus.exceptions.DBusException("No such property", name="org.freedesktop.DBus.Error.InvalidArgs")

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"version": dbus.UInt32(1)} if interface == SETTINGS else {}

    def set_scheme(self, scheme):
        self.scheme = scheme
        self.SettingChanged(APPEARANCE, "color-scheme", dbus.UInt32(scheme, variant_level=1))


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    settings = Settings(bus, int(sys.argv[1]) if len(sys.argv) > 1 else 0)
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
    loop = GLib.MainLoop()

    def on_input(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        if line.strip():
            settings.set_scheme(int(line))
            print("set", int(line), flush=True)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
    print("ready", flush=True)
    loop.run()
    del name


if __name__ == "__main__":
    main()
