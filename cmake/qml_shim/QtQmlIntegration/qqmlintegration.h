// Stands in for the QML integration header that Debian's speech headers name
// when the QML development files are not installed: the widgets program never
// registers QML types, so the markers are empty.
#pragma once
#ifndef QML_ELEMENT
#define QML_ELEMENT
#endif
#ifndef QML_NAMED_ELEMENT
#define QML_NAMED_ELEMENT(NAME)
#endif
#ifndef QML_UNCREATABLE
#define QML_UNCREATABLE(REASON)
#endif
