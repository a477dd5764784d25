// Everything a form unit needs from the toolkit.
#pragma once

#include "application.h"
#include "buttons.h"
#include "dialogs.h"
#include "edits.h"
#include "errors.h"
#include "forms.h"
#include "graphics.h"
#include "lists.h"
#include "menus.h"
#include "statics.h"
#include "text.h"
