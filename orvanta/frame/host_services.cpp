/*
 * Fills the table of host services from a port, or nulls it without one, so no pointer of an
 * earlier port survives.
 */
#include "orvanta/frame/host_services.h"

void InitHostServices(HOST_SERVICES* pServices, IAddinPort* pPort) {
    if (!pServices) {
        return;
    }
    pServices->pPort = pPort;
    if (!pPort) {
        pServices->pSkin = nullptr;
        pServices->pGui = nullptr;
        pServices->pComm = nullptr;
        pServices->pGina = nullptr;
        pServices->pNotes = nullptr;
        return;
    }
    // The static_casts check nothing at run time; each name must match its type.
    pServices->pSkin = static_cast<IKxSkinUtility*>(pPort->GetModule("KxSkinUtility"));
    pServices->pGui = static_cast<IKxGUIUtility*>(pPort->GetModule("KxGUIUtility"));
    pServices->pComm = static_cast<IKxComm*>(pPort->GetModule("KxComm"));
    pServices->pGina = pPort->GetModule("KxGina");
    pServices->pNotes = pPort->GetModule("KxNoteUtility");
}
