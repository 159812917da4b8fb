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

bool WantsPicture(int argc, char* argv[])
{
    for (const QString& argument : WithoutToolkitOptions(Arguments(argc, argv))) {
        if (argument == QLatin1String("--"))
            break;  // what follows are no options
        if (argument == QLatin1String("--plot") || argument.startsWith(QLatin1String("--plot=")))
            return true;
    }
    return false;
}

}  // namespace velmoran::cli
