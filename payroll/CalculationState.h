#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "payroll/SplitMonth.h"

#include <optional>

// The working values the payroll routines share, held by the personnel form
// for as long as it is open. The routines take no arguments: each reads and
// sets the fields it needs here. Every field starts as zero, empty text or
// null date; nothing but the month opening and the run clears them.
namespace kx::payroll {

struct EstadoCalculo
{
    int meses_afast = 0;
    int pisca_cp = 0;
    QDate inicio_janela_afast;
    QDate data_pagto;
    QDate data_ats;
    QDate mes_ant_ini, mes_ant_fim;
    QDate media_ini, media_fim;
    QString media_ini_txt, media_fim_txt;
    QDate ano_ini, ano_fim;
    QString modo_calc;
    double dias_afast = 0;
    double dias_afast_linha = 0;
    double dias_suspensao = 0;
    double dias_reducao = 0;
    double dias_sal_fam_afast = 0;
    double dias_sal_fam = 0;
    QString letra_fgts_afast;
    double arred_anterior = 0;
    double salario_mes = 0;
    double salario_base = 0;
    double base_he = 0;
    double base_an = 0;
    double salario_adic = 0;
    QString mat_atual;
    QString codch_linha;
    double aliquota_fgts = 0;
    double total_sh_intermitente = 0;
    QString tomador_atual;
    // The closing's INSS and income tax are running (the month's, not a step's).
    bool impostos_do_mes = false;
    MesDividido mes_dividido;
    QString tipo_calc;
    double inss_ferias_afast = 0;
    double base_inss = 0;
    double base_inss_13 = 0;
    double total_inss = 0;
    double base_ir = 0;
    double base_fgts_resc = 0;
    QString comp_linha;
    QString ref_linha;
    double valor_linha = 0;
    double aliquota = 0;
    double dias_trab = 0;
    double media_total = 0;
    QString media_texto;
    double num_dependentes = 0;
    double valor_sal_fam = 0;
    double total_proventos = 0;
    double total_descontos = 0;
    double valor_liquido = 0;
    double liquido_legal = 0;
    double total_adiant = 0;
    double total_tributos = 0;
    double base_sal_fam = 0;
    double qtd_faltas_mes = 0;
    QString cd_fgts_causa;
    double total_faltas = 0;
    double valor_pensao = 0;
    int dias_repouso = 0;
    QString cp_informado;
    QString em_calculo;
    QString rsr_media;
    int avos = 0;
    int meses_afastado = 0;
    QString tem_quinzena;
    double adiant_pagos = 0;
    double dias_mes_admissao = 0;
    QDate fim_mes_admissao;
    QDate inicio_afast;
    double salario_resc_compl = 0;
    int avos_parciais = 0;
    QString media_calculada;
    int dias_afast_aquis = 0;
    QString parte_ferias;
    QString linha_ferias;
    QString mes_ant_ini_txt, mes_ant_fim_txt;
    double soma_inss_faixas = 0;
    int qtd_ferias_mes = 0;
    double perc_reducao = 0;
    double perc_adiant = 0;
    QString piso_hora;
    QString causa_afast;
    QString desconta_dia_nasc;
    QDate mes_ini, mes_fim;
    QString mes_ini_txt, mes_fim_txt;
    QDate demitidos_ini;
    QString demitidos_ini_txt, demitidos_fim_txt;
};

// The first and the last instant of a day: dates are stored with a time at
// times, and the whole last day belongs to its month.
QDateTime inicioDoDia(const QDate &d);
QDateTime fimDoDia(const QDate &d);

// A date written month first (mm/dd/yyyy), as the month's texts keep it.
QString textoMesPrimeiro(const QDate &d);

// The first day and last day of the competence "mm/yyyy"; nothing when the
// text is no month.
std::optional<QDate> primeiroDiaCompetencia(const QString &cp);

// The calendar of the competence month: the month, the previous month, the
// averages window, the year and the first month whose dismissed employees
// stay listed (mesesDemitidos months back). False, with nothing changed,
// when cp is no month.
bool abreCalendario(EstadoCalculo &e, const QString &cp, int mesesDemitidos);

// Only the dates of the month (first, 16th, last and their texts), as each
// pass of the run sets them again.
bool datasDoMes(EstadoCalculo &e, const QString &cp);

// A date that falls on a weekend moved back to the Friday before.
QDate recuaFimDeSemana(const QDate &d);

// The suggested monthly payment date: the month's last day for the accrual
// regime ("Compe"), five days later otherwise, moved off a weekend.
QDate pagamentoMensalSugerido(const QDate &mesFim, const QString &regime);

// The payment date of a termination: nine days after the dismissal with an
// indemnified notice, one day otherwise, moved off a weekend.
QDate pagamentoRescisao(const QDate &demissao, const QString &aviso);

// The payment date of a vacation: two days before its start; four before a
// start on Sunday, three before one on Saturday.
QDate pagamentoFerias(const QDate &inicio);

// The suggested 13th-salary payment: the 20th of the month, off a weekend.
QDate pagamentoDecimoTerceiro(const QDate &mesIni);

} // namespace kx::payroll
