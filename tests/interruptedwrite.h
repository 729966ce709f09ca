// SPDX-License-Identifier: GPL-3.0-or-later
// Catching a process in the middle of a write: the folder is watched (inotify) until the
// process makes or changes a file whose name begins as given, and the process is stopped there
// at once, so that a signal reaches it while the write is under way, whatever the machine's
// speed.
#pragma once

#include <QByteArray>
#include <QString>
#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

// Watches a folder for files made or written to.
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) {
        m_fd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, folder.toLocal8Bit().constData(),
                                             IN_CREATE | IN_MODIFY) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FolderWatch() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool isWatching() const { return m_fd >= 0; }

    // Waits until a file whose name begins with `prefix` is made or written to, while the
    // process `child` lives; the name, or empty when the process ended first.
    QByteArray waitFor(const QByteArray& prefix, pid_t child) const {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            pollfd watched{m_fd, POLLIN, 0};
            if (::poll(&watched, 1, 100) > 0) {
                const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
                for (ssize_t at = 0; at < length;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    const QByteArray name(event->len > 0 ? event->name : "");
                    if (name.startsWith(prefix))
                        return name;
                    at += ssize_t(sizeof(inotify_event) + event->len);
                }
            }
            siginfo_t ended{};
            if (::waitid(P_PID, id_t(child), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
                ended.si_pid != 0)
                return {};
        }
    }

private:
    int m_fd = -1;
};

// Stops the process where it is; false when it has ended.
inline bool StopProcess(pid_t child) {
    int status = 0;
    return ::kill(child, SIGSTOP) == 0 && ::waitpid(child, &status, WUNTRACED) == child &&
           WIFSTOPPED(status);
}

// Sends the stopped process the signal, lets it go on and gives its wait status.
inline int SignalAndWait(pid_t child, int signal) {
    ::kill(child, signal);
    ::kill(child, SIGCONT);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}
