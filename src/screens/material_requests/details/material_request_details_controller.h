// One request: its lines, and their transfer from validation to submission.
#pragma once

#include "screens/material_requests/details/transfer_lines.h"
#include "screens/material_requests/request_progress.h"

// The state rests on three things: m_details says whether a request is loaded and what its status
// offers, m_isValidated whether the cart matches the server's draft, and the running flags what
// must wait. The offers…() methods look at the status alone, while the can…() methods add the
// other two. For a status that offers both steps, loading gives canValidate(), a validation swaps
// it for canSubmit(), and an edit swaps them back.
class MaterialRequestDetailsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RequestLines *lines READ lines CONSTANT)
    Q_PROPERTY(bool isInward READ isInward CONSTANT)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString sourceWarehouse READ sourceWarehouse NOTIFY changed)
    Q_PROPERTY(QString scheduleDate READ scheduleDate NOTIFY changed)
    Q_PROPERTY(bool offersValidation READ offersValidation NOTIFY changed)
    Q_PROPERTY(bool offersSubmission READ offersSubmission NOTIFY changed)
    Q_PROPERTY(bool offersStop READ offersStop NOTIFY changed)
    Q_PROPERTY(bool canEditLines READ canEditLines NOTIFY changed)
    Q_PROPERTY(bool canValidate READ canValidate NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool canStop READ canStop NOTIFY changed)
    Q_PROPERTY(bool isValidating READ isValidating NOTIFY changed)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(bool isStopping READ isStopping NOTIFY changed)

public:
    MaterialRequestDetailsController(MaterialRequestContext context, MaterialRequestType type, QString id);

    void load() override;

    RequestLines *lines() { return &m_lines; }
    bool isInward() const { return m_type == MaterialRequestType::Inward; }
    // The arrow reaches through Observed to the optional, so this asks whether there are details.
    bool isLoaded() const { return m_details->has_value(); }
    QString error() const { return m_error; }
    QString sourceWarehouse() const { return isLoaded() ? m_details->value().defaultSourceWarehouse : QString(); }
    QString scheduleDate() const { return isLoaded() ? m_details->value().scheduleDate : QString(); }

    bool offersValidation() const { return isLoaded() && progress().offersValidation(); }
    bool offersSubmission() const { return isLoaded() && progress().offersSubmission(); }
    bool offersStop() const { return isLoaded() && progress().offersStop(); }
    // Stays true during a validation: an edit is allowed then and supersedes it.
    bool canEditLines() const { return isLoaded() && !progress().isLocked() && !isConcluding(); }
    // False once validated, so the same lines are not sent twice; an edit makes it true again.
    bool canValidate() const { return offersValidation() && !m_isValidated && !m_isValidating && !isConcluding(); }
    // Needs no check of m_isValidating, since a validation starts only while m_isValidated is
    // false and raises it as its last step.
    bool canSubmit() const { return offersSubmission() && m_isValidated && !isConcluding(); }
    // Does not depend on validation, so a request can be stopped with edited lines in the cart.
    bool canStop() const { return offersStop() && !isConcluding(); }
    bool isValidating() const { return m_isValidating; }
    bool isSubmitting() const { return m_isSubmitting; }
    bool isStopping() const { return m_isStopping; }

    Q_INVOKABLE void validate();
    // Sends an outward request's stock, or ends an inward one's transit.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void previewPickSlip();

signals:
    // The request has another status on the server now.
    void progressed();

private:
    RequestProgress progress() const;
    // Either operation ends with a changed request on the server if it succeeds, so the lines, the
    // locations and the other steps are blocked during both.
    bool isConcluding() const { return m_isSubmitting || m_isStopping; }
    void configureTable();
    void choosePickingLocation(const CartLinePtr &line);
    void clearValidation();

    Task<> getMaterialRequestDetails();
    Task<bool> addItemToCart(SearchItemResult result);
    Task<> validateMaterialRequest();
    Task<> submitMaterialTransfer();
    Task<> stopMaterialRequest();
    Task<> showProgress();

    // Declared before m_lines, which is constructed from it.
    MaterialRequestContext m_context;
    MaterialRequestType m_type;
    QString m_id;
    TransferLines m_lines;
    // Empty before the first load, during a reload and after a failed one; the accessors then
    // return empty texts and false.
    Observed<std::optional<MaterialRequestDetails>> m_details{this};
    Observed<QString> m_error{this};
    // The server's draft of the transfer, which every later validation updates.
    std::optional<QString> m_stockEntryId;
    // Superseded by every change of the lines.
    LatestRequest m_validation;
    // Raised by a validation that was not superseded, and lowered by a change of the lines or a
    // reload.
    Observed<bool> m_isValidated{this};
    Observed<bool> m_isValidating{this};
    Observed<bool> m_isSubmitting{this};
    Observed<bool> m_isStopping{this};
};
