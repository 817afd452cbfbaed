#pragma once

class QObject;
class QString;
class QUrl;

// The network side of WebNotice, built as a module of its own (NoticeFetch.cpp)
// that the program loads at the first notice: the network library and what it
// brings (Kerberos, proxy lookup) are then no part of the program's start.
namespace shell::notice {

// false only when the system knows it is offline; unknown counts as online
using Online = bool (*)();

// what a request ended with: answered when a server gave an HTTP status, and
// the address the request ended on
using Done = void (*)(QObject *owner, bool answered, const QString &finalAddress);

// Sends a GET to url, following redirects but never from https down to http,
// giving up after timeoutMs, and calls done once, in owner's thread. The
// request goes with owner.
using Get = void (*)(QObject *owner, const QUrl &url, int timeoutMs, Done done);

} // namespace shell::notice
