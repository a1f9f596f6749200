#include "ui/translate.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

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
