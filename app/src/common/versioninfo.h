#pragma once

#include <QString>

namespace belvane {

// The program's version numbers and version-information texts, fixed by the build.
struct VersionInfo
{
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString companyName;
    QString legalCopyright;
    QString comments;
    QString fileDescription;
    QString productName;
};

const VersionInfo &programVersionInfo();

} // namespace belvane
