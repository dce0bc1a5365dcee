#include "Endpoints.h"

#include <QProcessEnvironment>

namespace veridi {
namespace {

// The address the build names, or the environment's.
QString configuredSite() {
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("VERIDI_SITE"),
                                                          QStringLiteral(VERIDI_SITE_ADDRESS));
}

} // namespace

QUrl siteUrl(const QString& page) {
    QString site = configuredSite();
    // A reserved name while no site is named.
    if (site.isEmpty())
        site = QStringLiteral("https://veridi.example/");
    if (!site.endsWith(u'/'))
        site += u'/';
    return QUrl(site + page);
}

bool siteConfigured() {
    return !configuredSite().isEmpty();
}

} // namespace veridi
