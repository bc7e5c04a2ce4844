#pragma once

#include "esocial/generation/EstadoeSocial.h"
#include "esocial/generation/SelecaoeSocial.h"
#include "platform/ui/Form.h"

#include <QMap>

#include <functional>

class Dataset;
class QCheckBox;
class QComboBox;
class QItemSelection;
class QLabel;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class DataGrid;
}

namespace kx::esocial {

// The selection dialog of a run: the records of one event the user ticks,
// handed back as the key list of the state. Closed without a confirm, the
// list is "cancelar".
class TPF_eSocialEventos : public kx::ui::Form
{
    Q_OBJECT
public:
    TPF_eSocialEventos(TEstadoeSocial &estado, const ContextoSelecao &contexto, QWidget *parent = nullptr);
    ~TPF_eSocialEventos() override;

    // The page of an event (-1 for none) and the caption the eSocial form
    // gives the dialog for it and the operation.
    static int paginaDoEvento(const QString &evento);
    static QString tituloDoEvento(const QString &evento, int operacao);

    // The event's page, its caption and its list filled for the operation
    // (inclusion or not) as its opener fills it.
    void preparaPara(const QString &evento, int operacao);

    QTabWidget *PageEventos = nullptr;
    kx::ui::DataGrid *DBGridRendimentos = nullptr, *DBGridDescontos = nullptr, *DBGridTomador = nullptr,
                     *DBGridLotacao = nullptr, *GridExclusao = nullptr, *DBGrid2230_F = nullptr,
                     *DBGrid2230_A = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QCheckBox *cb1020Empresa = nullptr;
    QLabel *LabelRegistros = nullptr, *LabelPeriodo1200 = nullptr, *LabelPeriodo1210 = nullptr;
    QPushButton *btnProventos = nullptr;

    // The grid of a worker page (S-1200, S-2190...), the first grid of the others.
    kx::ui::DataGrid *gradeDoEvento(const QString &evento) const { return m_grades.value(evento); }
    QPushButton *confirmarDoEvento(const QString &evento) const { return m_confirmar.value(evento); }
    // Whether a row of a grid is drawn red (no eSocial code; already sent).
    bool destacada(kx::ui::DataGrid *grade, int linha) const;

    void btnProventosClick();
    void ComboBox1Change();

protected:
    void done(int resultado) override;

private:
    void montaPagina(int indice, const QString &aba, const QString &evento);
    kx::ui::DataGrid *grade(QWidget *pai, const QString &nome, const QList<QPair<QString, QString>> &colunas);
    void confirma(const QString &evento);
    void confirmaFerias(bool afastamento);
    void confirmaExclusao();
    void abreRubricas(bool inclusao);
    void abreLista(const QString &evento);
    void marcado(kx::ui::DataGrid *grade, const QString &evento);
    void limitaTomadores(const QItemSelection &novos);

    TEstadoeSocial &m_estado;
    ContextoSelecao m_contexto;
    QString m_evento;
    int m_operacao = 0;
    QMap<QString, kx::ui::DataGrid *> m_grades;
    QMap<QString, QPushButton *> m_confirmar;
    QMap<kx::ui::DataGrid *, Dataset *> m_consultas;
    QStringList m_enviados; // S-1200/S-1210: the registrations with a receipt
};

} // namespace kx::esocial
