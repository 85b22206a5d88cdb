// The Details window's texts from the figures of an instant, in the user's
// formats: decimal separator, date picture, time separator.
#pragma once

#include "app/details/details_figures.h"
#include "app/details/details_texts.h"
#include "app/display/display_context.h"

namespace details {

// Writes every member of `texts`. Without a known place, the figures of the
// place are NoFigure() and lblPlace says why.
void ShowDetails(const DetailsFigures& figures, const display::DisplayContext& context,
                 DetailsTexts& texts);

}  // namespace details
