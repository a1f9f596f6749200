#include "ui/translate.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <vector>

namespace quintok {

namespace {

// Where the build embeds the compiled translations: ":/i18n/quintok_de.qm".
const QString TranslationFolder = QStringLiteral(":/i18n");

// The category names as the rules spell them, in table order, for the
// translations to find; the rules compare only these English names.
constexpr const char* CategorySources[CategoryCount] = {
    QT_TRANSLATE_NOOP("quintok::Texts", "ONES"),
    QT_TRANSLATE_NOOP("quintok::Texts", "TWOS"),
    QT_TRANSLATE_NOOP("quintok::Texts", "THREES"),
    QT_TRANSLATE_NOOP("quintok::Texts", "FOURS"),
    QT_TRANSLATE_NOOP("quintok::Texts", "FIVES"),
    QT_TRANSLATE_NOOP("quintok::Texts", "SIXES"),
    QT_TRANSLATE_NOOP("quintok::Texts", "SMALL STRAIGHT"),
    QT_TRANSLATE_NOOP("quintok::Texts", "LARGE STRAIGHT"),
    QT_TRANSLATE_NOOP("quintok::Texts", "FULL HOUSE"),
    QT_TRANSLATE_NOOP("quintok::Texts", "3 OF A KIND"),
    QT_TRANSLATE_NOOP("quintok::Texts", "4 OF A KIND"),
    QT_TRANSLATE_NOOP("quintok::Texts", "QUINTOK"),
    QT_TRANSLATE_NOOP("quintok::Texts", "CHANCE"),
};

// The texts the files make, word for word as they make them, with %1, %2
// where they put a number, a path or a reason.
constexpr const char* MessageSources[] = {
    // the top ten
    QT_TRANSLATE_NOOP("quintok::Texts",
                      "This action will permanently delete the scores saved.  Continue?"),
    QT_TRANSLATE_NOOP("quintok::Texts", "High Score"),
    QT_TRANSLATE_NOOP("quintok::Texts",
                      "Congratulations!  Your score, Player %1, is high enough to score in the "
                      "Top 10.  Please enter your name.\r\n(15 Characters Maximum)"),
    // the files' problems and why they arose
    QT_TRANSLATE_NOOP("quintok::Texts",
                      "Quintok could not save \"%1\": %2. Your earlier file is unchanged."),
    QT_TRANSLATE_NOOP("quintok::Texts", "Quintok cannot use its program folder \"%1\": %2."),
    QT_TRANSLATE_NOOP("quintok::Texts",
                      "Quintok could not read \"%1\": %2. The game goes on with its default "
                      "values and leaves the file as it is."),
    QT_TRANSLATE_NOOP("quintok::Texts",
                      "Another copy of Quintok has kept \"%1\" locked for a while (its lock "
                      "file is \"%1.lock\"). Retry to wait for it again, or Cancel to leave "
                      "the file unsaved."),
    QT_TRANSLATE_NOOP("quintok::Texts",
                      "its name is not valid in this system's encoding, so the game keeps its "
                      "files in \"%1\""),
    QT_TRANSLATE_NOOP("quintok::Texts", "it is not a regular file"),
    QT_TRANSLATE_NOOP("quintok::Texts", "its lock file \"%1\" is not a regular file"),
    QT_TRANSLATE_NOOP("quintok::Texts", "its lock file \"%1\" is not a lock file of Quintok"),
    QT_TRANSLATE_NOOP("quintok::Texts",
                      "it is a link that another account made in a folder other accounts can "
                      "write"),
    QT_TRANSLATE_NOOP("quintok::Texts",
                      "its lock file \"%1\", left by a copy of Quintok that has ended, cannot "
                      "be removed (%2)"),
    QT_TRANSLATE_NOOP("quintok::Texts",
                      "another copy of Quintok kept the file locked (its lock file is \"%1\")"),
    QT_TRANSLATE_NOOP("quintok::Texts", "too many damaged copies are kept beside it"),
    QT_TRANSLATE_NOOP("quintok::Texts", "the file cannot be read (%1) and is left as it is"),
    QT_TRANSLATE_NOOP("quintok::Texts", "the file is read-only"),
    QT_TRANSLATE_NOOP("quintok::Texts", "its damaged copy could not be kept (%1)"),
};

// One known text as a pattern: the fixed words escaped, each %n a group
// (a %n met again must repeat what it matched the first time).
struct MessagePattern {
    const char* Source;
    QRegularExpression Expression;
    std::vector<int> Numbers;  // the %n of each group, in order
};

std::vector<MessagePattern> MakePatterns()
{
    static const QRegularExpression marker(QStringLiteral("%(\\d)"));
    std::vector<MessagePattern> patterns;
    for (const char* source : MessageSources) {
        const QString text = QString::fromUtf8(source);
        QString expression = QStringLiteral("^");
        std::vector<int> numbers;
        qsizetype at = 0;
        for (const QRegularExpressionMatch& m : marker.globalMatch(text)) {
            expression += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
            const int number = m.captured(1).toInt();
            const auto seen = std::find(numbers.begin(), numbers.end(), number);
            if (seen == numbers.end()) {
                numbers.push_back(number);
                expression += QStringLiteral("(.*?)");
            } else {
                expression += QStringLiteral("\\%1").arg(seen - numbers.begin() + 1);
            }
            at = m.capturedEnd();
        }
        expression += QRegularExpression::escape(text.mid(at)) + QLatin1Char('$');
        patterns.push_back({source,
                            QRegularExpression(expression,
                                               QRegularExpression::DotMatchesEverythingOption),
                            std::move(numbers)});
    }
    return patterns;
}

}  // namespace

QString Translated(const char* source)
{
    return QCoreApplication::translate(TextsContext, source);
}

QString Translated(const QString& source) { return Translated(source.toUtf8().constData()); }

QStringList TranslatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

namespace {

// The name UseLanguage gives the translators it installs, as children of the
// application, so that the next call finds and removes them.
const QString InstalledName = QStringLiteral("quintok-language");

// Loads into own the program's translation for the first of languages that
// it speaks, and into toolkit, when given, the toolkit's own for that
// language where the system has it. The language loaded, or the empty text
// for English.
QString LoadTranslations(const QStringList& languages, QTranslator& own, QTranslator* toolkit)
{
    // The first language the program speaks wins; English is its own
    // language and needs no translation ("en-GB" before "de" keeps English).
    for (const QString& tag : languages) {
        const QString language = QLocale(tag).name().section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || tag.startsWith(QLatin1String("en")))
            return QString();
        if (!TranslatedLanguages().contains(language)
            || !own.load(QStringLiteral("quintok_") + language, TranslationFolder))
            continue;
        // The toolkit's own texts (Yes, No, Cancel, the colour picker, the
        // command line's errors) come from the system's Qt translations,
        // where they are installed; without them those stay English.
        if (toolkit != nullptr)
            (void)toolkit->load(QStringLiteral("qtbase_") + language,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return language;
    }
    return QString();
}

}  // namespace

QString UseLanguage(const QStringList& languages)
{
    QCoreApplication* application = QCoreApplication::instance();
    for (QTranslator* translator :
         application->findChildren<QTranslator*>(InstalledName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    auto own = std::make_unique<QTranslator>();
    auto toolkit = std::make_unique<QTranslator>();
    const QString language = LoadTranslations(languages, *own, toolkit.get());
    // The toolkit's first, so that the program's own, installed last, is
    // asked first.
    for (std::unique_ptr<QTranslator>* translator : {&toolkit, &own}) {
        if ((*translator)->isEmpty())
            continue;
        (*translator)->setObjectName(InstalledName);
        (*translator)->setParent(application);
        QCoreApplication::installTranslator(translator->release());
    }
    return language;
}

QString TranslatedBeforeStart(const char* source)
{
    // Only the program's own translation: the toolkit's texts are not needed.
    QTranslator own;
    LoadTranslations(QLocale::system().uiLanguages(), own, nullptr);
    const QString translation = own.translate(TextsContext, source);
    return translation.isEmpty() ? QString::fromUtf8(source) : translation;
}

QString CategoryCaption(Category category)
{
    return Translated(CategorySources[static_cast<int>(category)]);
}

QString TranslatedMessage(const QString& english)
{
    static const std::vector<MessagePattern> patterns = MakePatterns();
    for (const MessagePattern& pattern : patterns) {
        const QRegularExpressionMatch match = pattern.Expression.match(english);
        if (!match.hasMatch())
            continue;
        const QString translation = Translated(pattern.Source);
        // Each %n of the translation takes what its %n matched, itself
        // translated when it is a known text (a reason inside a problem).
        static const QRegularExpression marker(QStringLiteral("%(\\d)"));
        QString result;
        qsizetype at = 0;
        for (const QRegularExpressionMatch& m : marker.globalMatch(translation)) {
            result += translation.mid(at, m.capturedStart() - at);
            const auto slot = std::find(pattern.Numbers.begin(), pattern.Numbers.end(),
                                        m.captured(1).toInt());
            result += slot == pattern.Numbers.end()
                          ? m.captured()
                          : TranslatedMessage(match.captured(int(slot - pattern.Numbers.begin()) + 1));
            at = m.capturedEnd();
        }
        return result + translation.mid(at);
    }
    return english;
}

QString Folded(const QString& text)
{
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded.toCaseFolded();
}

}  // namespace quintok
