#include "molar/MolecularWeightPage.h"

MolecularWeightPage::MolecularWeightPage(QWidget*)
{
}

void MolecularWeightPage::fillLists()
{
}
