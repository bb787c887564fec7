// What a component's source file usually needs.
#pragma once

#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/core/registry.h"
#include "platform/scene/application.h"
#include "platform/scene/component.h"
#include "platform/scene/resources.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
