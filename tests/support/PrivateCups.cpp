/*
 * Runs a cupsd of its own on a Unix socket in a temporary folder and reads back the jobs sent to
 * its one stopped queue. The constructor does the setup in a fixed order, and the first step that
 * fails leaves its reason in unavailable_ and ends it. Clients find the scheduler through
 * CUPS_SERVER. jobs() joins three tools by job number: lpstat for the list, ipptool for the
 * attributes, pdfinfo for the spooled document.
 */
#include "PrivateCups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

namespace v32test {

namespace {

// A paper size appears under PageSize, PageRegion, ImageableArea and PaperDimension, so a new one
// needs all four. The "-" in cupsFilter means that PDF passes without a filter program.
const char* kPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VTEST.PPD"
*Manufacturer: "Varnel Test"
*Product: "(Test Queue)"
*ModelName: "Varnel Test Queue"
*ShortNickName: "Varnel Test Queue"
*NickName: "Varnel Test Queue"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter: "application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea Letter/US Letter: "24 24 588 768"
*ImageableArea A4/A4: "24 24 571 818"
*DefaultPaperDimension: A4
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)PPD";

// The sbin folders come second because an ordinary user's PATH may lack them. Empty when the tool
// is in neither place.
QString findTool(const char* name) {
    const QString onPath = QStandardPaths::findExecutable(QLatin1String(name));
    if (!onPath.isEmpty()) return onPath;
    return QStandardPaths::findExecutable(QLatin1String(name), {"/usr/sbin", "/usr/bin", "/sbin"});
}

}  // namespace

PrivateCups::PrivateCups() {
    const QString cupsd = findTool("cupsd");
    if (cupsd.isEmpty()) {
        unavailable_ = QStringLiteral("cupsd is not installed (scripts/setup.sh installs cups)");
        return;
    }
    for (const char* tool : {"lpadmin", "cupsdisable", "lpstat", "ipptool", "pdfinfo"})
        if (findTool(tool).isEmpty()) {
            unavailable_ = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            return;
        }
    // A short folder name: a socket's path holds at most 107 bytes.
    for (const char* sub : {"conf", "spool", "tmp", "cache", "state", "log"}) QDir(dir_.path()).mkpath(QLatin1String(sub));
    socket_ = dir_.file("cups.sock");
    const QString d = dir_.path();
    // Listening on the socket alone takes no TCP port that a system scheduler may hold. No login
    // is asked for, so lpadmin can set up the queue without a password.
    dir_.write("conf/cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nBrowsing Off\nDefaultAuthType None\n"
                                                 "WebInterface No\n<Location />\n  Order allow,deny\n  Allow all\n"
                                                 "</Location>\n<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                                 "    Allow all\n  </Limit>\n</Policy>\n")
                                      .arg(socket_)
                                      .toUtf8());
    dir_.write("conf/cups-files.conf",
               QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                              "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                              "PageLog %1/log/page_log\nFileDevice Yes\nSystemGroup root\n")
                   .arg(d)
                   .toUtf8());
    dir_.write("test.ppd", kPpd);
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so that cupsd_ is the scheduler itself and the destructor
    // can stop it.
    cupsd_.start(cupsd, {"-f", "-c", dir_.file("conf/cupsd.conf"), "-s", dir_.file("conf/cups-files.conf")});
    if (!cupsd_.waitForStarted(10000)) {
        unavailable_ = QStringLiteral("cupsd did not start");
        return;
    }
    // A started process cannot be reached until its socket exists. The wait is at most 200 times
    // 50 ms, 10 seconds.
    for (int i = 0; i < 200 && !QFileInfo::exists(socket_) && cupsd_.state() == QProcess::Running; ++i)
        QThread::msleep(50);
    if (!QFileInfo::exists(socket_)) {
        unavailable_ = QStringLiteral("cupsd did not open its socket: ") + QString::fromLocal8Bit(cupsd_.readAll()) +
                       QString::fromLocal8Bit(dir_.read("log/error_log"));
        return;
    }
    // -E after -p makes the queue accept jobs; cupsdisable then stops only the printing, so jobs
    // still come in and stay. A failing run() has already set unavailable_.
    if (!run(findTool("lpadmin"), {"-p", "Test", "-E", "-v", "file:///dev/null", "-P", dir_.file("test.ppd")}) ||
        !run(findTool("lpadmin"), {"-d", "Test"}) || !run(findTool("cupsdisable"), {"Test"}))
        return;
}

// The scheduler is stopped here, before the members go, so it no longer writes when dir_ removes
// the folder.
PrivateCups::~PrivateCups() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
}

QProcessEnvironment PrivateCups::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // CUPS takes a value that starts with "/" as a socket path, not a host name.
    env.insert("CUPS_SERVER", socket_);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

void PrivateCups::useInThisProcess() const { qputenv("CUPS_SERVER", QFile::encodeName(socket_)); }

// True only for a normal exit with code 0 within 30 seconds. Otherwise, also when the tool cannot
// be started, `out` is left alone and unavailable_ gets the command and its error text.
bool PrivateCups::run(const QString& program, const QStringList& args, QString* out) {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        unavailable_ = QStringLiteral("%1 %2 failed: %3")
                           .arg(program, args.join(' '), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    if (out) *out = QString::fromLocal8Bit(p.readAllStandardOutput());
    return true;
}

// The tools' exit codes are not looked at: a line missing from their output leaves its field
// empty, or copies at 0.
QList<PrivateCups::Job> PrivateCups::jobs() const {
    QList<Job> out;
    auto tool = [this](const char* name, const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(findTool(name), args);
        p.waitForFinished(30000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    static const QRegularExpression kJob(QStringLiteral("^Test-(\\d+)\\s"), QRegularExpression::MultilineOption);
    auto it = kJob.globalMatch(tool("lpstat", {"-o", "Test"}));
    // The path stands where a URI has its host, so its slashes are encoded too: "/tmp/x" becomes
    // "%2Ftmp%2Fx".
    const QString base = QStringLiteral("ipp://") + QString::fromLatin1(QUrl::toPercentEncoding(socket_));
    while (it.hasNext()) {
        Job job;
        job.id = it.next().captured(1).toInt();
        // arg() is applied to "/jobs/%1" alone, because it would take the "%2" of each "%2F" in
        // base for a place marker.
        const QString attrs =
            tool("ipptool", {"-t", "-v", base + QStringLiteral("/jobs/%1").arg(job.id), "get-job-attributes.test"});
        // "copies (integer) = 2" gives "2". The " (" after the name keeps "media" from matching
        // "media-col".
        auto attr = [&](const char* name) {
            const QRegularExpression re(QStringLiteral("^\\s*%1 \\([^)]*\\) = (.*)$").arg(QLatin1String(name)),
                                        QRegularExpression::MultilineOption);
            return re.match(attrs).captured(1).trimmed();
        };
        job.media = attr("media");
        job.sides = attr("sides");
        job.copies = attr("copies").toInt();
        // The job's first document, its number padded to five digits: job 7 is in
        // spool/d00007-001.
        const QString document = dir_.file(QStringLiteral("spool/d%1-001").arg(job.id, 5, 10, QLatin1Char('0')));
        static const QRegularExpression kSize(QStringLiteral("^Page size:\\s*(.*)$"), QRegularExpression::MultilineOption);
        job.pageSize = kSize.match(tool("pdfinfo", {document})).captured(1).trimmed();
        out.append(job);
    }
    // Job numbers rise as jobs are queued, so this gives oldest first whatever order lpstat lists
    // them in.
    std::sort(out.begin(), out.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return out;
}

}  // namespace v32test
