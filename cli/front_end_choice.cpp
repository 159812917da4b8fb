#include "front_end_choice.h"

#include <array>

namespace velmoran::cli {

namespace {

struct ToolkitOption {
    const char* name;
    bool takesValue;
};

// The options QApplication and its platform plugins take for themselves, as they accept them:
// with one dash or two, those with a value also as -name=value.
constexpr std::array kToolkitOptions = {
    ToolkitOption{"platform", true},     ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true}, ToolkitOption{"plugin", true},
    ToolkitOption{"qmljsdebugger", true}, ToolkitOption{"qwindowgeometry", true},
    ToolkitOption{"qwindowicon", true},  ToolkitOption{"qwindowtitle", true},
    ToolkitOption{"reverse", false},     ToolkitOption{"session", true},
    ToolkitOption{"style", true},        ToolkitOption{"stylesheet", true},
    ToolkitOption{"widgetcount", false}, ToolkitOption{"testability", false},
    ToolkitOption{"display", true},      ToolkitOption{"geometry", true},
    ToolkitOption{"title", true},        ToolkitOption{"icon", true},
    ToolkitOption{"name", true},         ToolkitOption{"visual", true},
    ToolkitOption{"ncols", true},        ToolkitOption{"cmap", false},
    ToolkitOption{"nograb", false},      ToolkitOption{"dograb", false},
    ToolkitOption{"sync", false},
};

// How many arguments from arguments[i] on form one toolkit option; 0 when it is none.
qsizetype ToolkitOptionLength(const QStringList& arguments, qsizetype i)
{
    QString argument = arguments[i];
    if (argument.startsWith(QLatin1String("--")))
        argument.remove(0, 1);
    if (!argument.startsWith(QLatin1Char('-')))
        return 0;
    if (argument.startsWith(QLatin1String("-psn_")))  // handed over by some macOS launchers
        return 1;
    const QString word = argument.mid(1);
    for (const ToolkitOption& option : kToolkitOptions) {
        const QLatin1String name(option.name);
        if (word == name)
            return option.takesValue && i + 1 < arguments.size() ? 2 : 1;
        if (option.takesValue && word.startsWith(name + QLatin1Char('=')))
            return 1;
    }
    return 0;
}

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

QStringList WithoutToolkitOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size();) {
        const qsizetype length = i == 0 ? 0 : ToolkitOptionLength(arguments, i);
        if (length == 0)
            kept << arguments[i++];
        else
            i += length;
    }
    return kept;
}

bool WantsCommandLine(int argc, char* argv[])
{
    return WithoutToolkitOptions(Arguments(argc, argv)).size() > 1;
}

namespace {

// Whether a long option is among the options (not after "--"), alone or as --name=value.
bool HasOption(int argc, char* argv[], QLatin1String name, bool takesValue)
{
    for (const QString& argument : WithoutToolkitOptions(Arguments(argc, argv))) {
        if (argument == QLatin1String("--"))
            break;  // what follows are no options
        if (argument.startsWith(QLatin1String("--")) && QStringView(argument).mid(2) == name)
            return true;
        if (takesValue && argument.startsWith(QLatin1String("--") + name + QLatin1Char('=')))
            return true;
    }
    return false;
}

}  // namespace

bool WantsPicture(int argc, char* argv[])
{
    return HasOption(argc, argv, QLatin1String("plot"), true);
}

bool WantsWindow(int argc, char* argv[])
{
    return HasOption(argc, argv, QLatin1String("window"), false);
}

}  // namespace velmoran::cli
