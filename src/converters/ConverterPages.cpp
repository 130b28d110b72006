#include "converters/ConverterPages.h"

ConverterPages::ConverterPages(QWidget*, QWidget*, QWidget*, QWidget*)
{
}
