#include "runs/session.h"

#include "model/defaultSituation.h"

void startSession(Session& session, const Setup& setup) {
    session.setup = setup;
    session.labels = readLabels(setup.languageSuffix);
    languageOf(setup);  // the language's own texts: a damaged file stops the start
    session.situation = defaultSituation(session.setup, session.labels);
}
