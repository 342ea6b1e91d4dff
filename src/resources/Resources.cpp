// The resources themselves are compiled in by qt_add_resources; this unit only
// gives the library a body.
namespace tervalo {
int ResourcesLinked = 1;
}
