#pragma once

#include <QUrl>

namespace veridi {

// A page of the maker's web site (its home page for an empty name). The environment variable
// VERIDI_SITE replaces the site's address, so that tests can serve the pages themselves.
QUrl siteUrl(const QString& page = {});

// Whether a site was named, by the build or by VERIDI_SITE: without one there is no information
// page to probe for.
bool siteConfigured();

} // namespace veridi
