/*
 * Exposes the build-time version numbers and texts as one shared record.
 */
#include "common/versioninfo.h"

#include "belvaneversion.h"

namespace belvane {

const VersionInfo &programVersionInfo()
{
    // Function-local static built from build macros on the first call; the returned reference
    // stays valid for the whole run.
    static const VersionInfo info{
        BELVANE_VERSION_MAJOR,
        BELVANE_VERSION_MINOR,
        BELVANE_VERSION_PATCH,
        QStringLiteral(BELVANE_COMPANY_NAME),
        QStringLiteral(BELVANE_LEGAL_COPYRIGHT),
        QStringLiteral(BELVANE_COMMENTS),
        QStringLiteral(BELVANE_FILE_DESCRIPTION),
        QStringLiteral(BELVANE_PRODUCT_NAME),
    };
    return info;
}

} // namespace belvane
