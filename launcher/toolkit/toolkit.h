// Everything a form unit needs from the toolkit.
#pragma once

#include "toolkit/application.h"
#include "toolkit/buttons.h"
#include "toolkit/dialogs.h"
#include "toolkit/edits.h"
#include "toolkit/errors.h"
#include "toolkit/forms.h"
#include "toolkit/graphics.h"
#include "toolkit/lists.h"
#include "toolkit/menus.h"
#include "toolkit/messagebox.h"
#include "toolkit/statics.h"
#include "toolkit/text.h"
