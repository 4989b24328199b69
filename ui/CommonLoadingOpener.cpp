/*
 * One object serves both loading interfaces; each call goes to CommonLoadingUI's static methods.
 */
#include "ui/CommonLoadingOpener.h"

#include "ui/CommonLoadingUI.h"

namespace Vantrel::UI
{

void CommonLoadingOpener::Open()
{
    CommonLoadingUI::Open();
}

void CommonLoadingOpener::Close()
{
    CommonLoadingUI::Close();
}

} // namespace Vantrel::UI
