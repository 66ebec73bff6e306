// Runs one of the command-line programs of bin/ and keeps its exit code and output.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <signal.h>
#include <sys/resource.h>

#include <string>

namespace varntest {

struct ToolRun {
    int code = -1;
    std::string out, err;
};

// Runs bin/<tool> with args; fileSizeLimit > 0 makes every write beyond that many bytes fail in
// the tool (as on a full disk). A tool that has not ended after two minutes is killed.
inline ToolRun runTool(const char *tool, const QStringList &args, long fileSizeLimit = 0) {
    QProcess proc;
    if (fileSizeLimit > 0)
        proc.setChildProcessModifier([fileSizeLimit] {
            const rlimit lim{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &lim);
            signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails with EFBIG instead
        });
    proc.start(QString::fromUtf8(VARNHOLT_BIN_DIR) + "/" + tool, args);
    ToolRun r;
    if (!proc.waitForFinished(120000)) {
        proc.kill();
        proc.waitForFinished();
        r.err = "timed out";
        return r;
    }
    r.code = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    r.out = proc.readAllStandardOutput().toStdString();
    r.err = proc.readAllStandardError().toStdString();
    return r;
}

} // namespace varntest
