// orvanta-host: runs the module on the simulated terminal, from the terminal
// (readline) or from a script.
//
//   orvanta-host [--demo | --data DIR] [--script FILE|-] [--module PATH] [--export-dir DIR] [--trace]
#include "line_source.h"
#include "module_loader.h"
#include "session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {

const char kUsage[] =
    "usage: orvanta-host [--demo | --data DIR] [--script FILE|-] [--module PATH] [--export-dir DIR] "
    "[--trace]\n"
    "  --data DIR     run on a data folder: client.xml, user.xml, config.xml, sys.xml (profiles),\n"
    "                 server.json (trading-server answers), home/ (the terminal's directory)\n"
    "  --demo         the bundled demo data (examples/demo)\n"
    "  --script FILE  read the commands from a file (- for standard input) instead of the terminal;\n"
    "                 exit status 1 when an expect fails, 2 for any other error, 3 when the host saw\n"
    "                 the module misbehave\n"
    "  --module PATH  the module (liborvanta.so, or its folder); by default beside the program\n"
    "  --export-dir DIR\n"
    "                 the folder the host lists export their rows into (CSV files); by default a\n"
    "                 new folder in the system's temporary directory\n"
    "  --trace        the module's debug output to standard error\n";

bool IsDir(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a folder counts as one.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// examples/demo of the source tree: above the program (build/apps/orvanta-host/),
// else under the current folder.
std::string FindDemo() {
    std::string dir = orvhost::ProgramDir();
    // Climbs from the program's folder, checking six levels at most. From
    // /src/build/apps/orvanta-host it checks that folder, then /src/build/apps, /src/build and
    // /src. An empty ProgramDir skips the climb.
    for (int up = 0; up < 6 && !dir.empty(); ++up) {
        if (IsDir(dir + "/examples/demo")) {
            return dir + "/examples/demo";
        }
        size_t slash = dir.rfind('/');
        // Cutting at the first slash would leave nothing, so the climb ends below the root; the
        // empty string stops the loop.
        dir = slash == std::string::npos || slash == 0 ? std::string() : dir.substr(0, slash);
    }
    if (IsDir("examples/demo")) {
        return "examples/demo";
    }
    return std::string();
}

} // namespace

int main(int argc, char** argv) {
    orvhost::StartOptions options;
    std::string script;
    bool demo = false;
    bool haveData = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, which is why i is captured by reference.
        // The argument is taken as it stands, even when it looks like an option.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "orvanta-host: " << name << " needs a value\n" << kUsage;
                std::exit(orvhost::kExitError);
            }
            return argv[++i];
        };
        // Arguments are handled from left to right, so an unknown option before --help is still an
        // error.
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--demo") {
            demo = true;
        } else if (a == "--data") {
            options.dataDir = value("--data");
            // Kept apart from the text of dataDir so that an empty value for --data still
            // conflicts with --demo.
            haveData = true;
        } else if (a == "--script") {
            script = value("--script");
        } else if (a == "--module") {
            options.modulePath = value("--module");
        } else if (a == "--export-dir") {
            options.exportDir = value("--export-dir");
        } else if (a == "--trace") {
            options.trace = true;
        } else {
            std::cerr << "orvanta-host: unknown option " << a << "\n" << kUsage;
            return orvhost::kExitError;
        }
    }
    if (demo && haveData) {
        std::cerr << "orvanta-host: give either --demo or --data, not both\n";
        return orvhost::kExitError;
    }
    if (demo) {
        options.dataDir = FindDemo();
        if (options.dataDir.empty()) {
            std::cerr
                << "orvanta-host: the demo data (examples/demo) was found neither above the program nor in "
                   "the current folder; give it with --data\n";
            return orvhost::kExitError;
        }
    }

    // The source must exist before the Session, which takes a reference to it, yet completion
    // needs the Session. The lambda below captures this pointer by reference and sees it once it
    // is set; until then it offers no arguments.
    orvhost::Session* session = nullptr;
    std::unique_ptr<orvhost::LineSource> source;
    // An empty script name is treated as none given, and the terminal is opened.
    if (!script.empty()) {
        std::string error;
        source = orvhost::OpenScript(script, &error);
        if (!source) {
            std::cerr << "orvanta-host: " << error << "\n";
            return orvhost::kExitError;
        }
    } else {
        orvhost::Completions completions;
        completions.commands = orvhost::Session::CommandNames();
        completions.arguments = [&session](const std::string& command, size_t index) {
            return session ? session->ArgumentCandidates(command, index) : std::vector<std::string>();
        };
        source = orvhost::OpenTerminal(completions);
    }
    // This is the status returned when Start fails, as Run is then not called.
    int status = orvhost::kExitError;
    {
        // The inner block ends the Session while source is still alive, and before the last flush,
        // so output from its destructor is flushed too.
        orvhost::Session s(*source);
        session = &s;
        if (s.Start(options)) {
            status = s.Run();
        }
        // Cleared before s is destroyed, so that the completion lambda cannot reach a dead
        // Session.
        session = nullptr;
    }
    std::cout.flush();
    return status;
}
