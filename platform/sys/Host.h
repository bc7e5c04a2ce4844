#pragma once

#include <QString>

// What the start-up needs to know about this machine.
namespace kx::sys {

// This host's name.
QString hostName();

// The first IPv4 address this host's name resolves to, in dotted form.
// Loopback addresses are passed over (other desktops could not use them),
// falling back to the first non-loopback address of an interface that is up;
// empty when there is none.
QString firstIPv4Address();

// Whether this machine has a network connection at all: an interface that
// is up and running, not the loopback, with an address. Like the desktop's
// own query, it does not prove that a given site answers.
bool internetConnected();

// The identity of the file system that holds the path, as 8 upper-case
// hexadecimal digits; empty when the path cannot be examined. Two paths on
// the same file system give the same text.
QString volumeSerial(const QString &path);

// The path standing for the system drive ("C:\" on the desktops of old).
QString systemVolumePath();

} // namespace kx::sys
